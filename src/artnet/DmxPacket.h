#pragma once

#include <cstdint>
#include <span>

#include "artnet/ArtNetHeader.h"
#include "artnet/Field.h"
#include "artnet/UniverseStore.h"

namespace artnet {

// The one 530-byte ArtDmx image of the process, shared by every sender. Its Sequence byte
// is the one sequence counter: each header fill steps it, and a received ArtDmx sets it.
class DmxPacket : public ByteImage<530> {
 public:
  static constexpr Field ID = header::ID;
  static constexpr Field OpCode = header::OpCode;
  static constexpr Field ProtVerHi = header::ProtVerHi;
  static constexpr Field ProtVerLo = header::ProtVerLo;
  static constexpr Field Sequence{12, 1};
  static constexpr Field Physical{13, 1};
  static constexpr Field SubUni{14, 1};
  static constexpr Field Net{15, 1};
  static constexpr Field LengthHi{16, 1};
  static constexpr Field Length{17, 1};
  static constexpr Field Data{18, 512};

  static constexpr std::array kLayout{ID,     OpCode, ProtVerHi, ProtVerLo, Sequence, Physical,
                                      SubUni, Net,    LengthHi,  Length,    Data};
  static_assert(Tiles(kLayout, kSize));

  // Writes everything but SubUni and Data: the header, Physical 0, Net 0, length 512 high
  // byte first, and the next Sequence value (1 to 255, never 0).
  void fillHeader();
  void setSubUni(std::uint8_t universe);
  void setData(std::span<const std::uint8_t, 512> levels);
};

// Takes a received ArtDmx into `store`. Bytes 10 to 13 (protocol version, Sequence,
// Physical) are copied into `image` first, whatever follows, so the next packet sent
// continues the received Sequence. The levels are stored in the universe named by the
// whole SubUni byte only when the Net (top bit ignored) equals `netSwitch`, the length is
// at most 512 and the datagram really holds that many data bytes; channels above the
// length keep their levels. A datagram too short to hold bytes 10 to 13 changes nothing.
// Returns whether levels were stored.
bool ReceiveArtDmx(DmxPacket& image, std::span<const std::uint8_t> datagram, std::uint8_t netSwitch,
                   UniverseStore& store);

}  // namespace artnet
