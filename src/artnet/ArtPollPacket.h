#pragma once

#include "artnet/ArtNetHeader.h"
#include "artnet/Field.h"

namespace artnet {

// The 14-byte ArtPoll with which the system looks for a controller. It is rebuilt in full
// before every send, so it carries nothing from one send to the next.
class ArtPollPacket : public ByteImage<14> {
 public:
  static constexpr Field ID = header::ID;
  static constexpr Field OpCode = header::OpCode;
  static constexpr Field ProtVerHi = header::ProtVerHi;
  static constexpr Field ProtVerLo = header::ProtVerLo;
  static constexpr Field Flags{12, 1};
  static constexpr Field Priority{13, 1};

  static constexpr std::array kLayout{ID, OpCode, ProtVerHi, ProtVerLo, Flags, Priority};
  static_assert(Tiles(kLayout, kSize));

  // TalkToMe: bits 0 and 1, the reply is wanted and conditions changes may be sent.
  static constexpr std::uint8_t kTalkToMe = 0x03;

  // Writes every field of the packet.
  void fill();
};

}  // namespace artnet
