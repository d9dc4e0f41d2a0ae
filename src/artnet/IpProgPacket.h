#pragma once

#include <array>
#include <cstdint>

#include "artnet/ArtNetHeader.h"
#include "artnet/Field.h"

namespace artnet {

// The one 34-byte image of the maker's IP programming command: ArtIpProg field for field,
// under the maker's OpCode 0x9928. Fillers and spares are never written.
class IpProgPacket : public ByteImage<34> {
 public:
  static constexpr Field ID = header::ID;
  static constexpr Field OpCode = header::OpCode;
  static constexpr Field ProtVerHi = header::ProtVerHi;
  static constexpr Field ProtVerLo = header::ProtVerLo;
  static constexpr Field Filler1{12, 1};
  static constexpr Field Filler2{13, 1};
  static constexpr Field Command{14, 1};
  static constexpr Field Filler4{15, 1};
  static constexpr Field ProgIp{16, 4};  // ProgIpHi, ProgIp2, ProgIp1, ProgIpLo
  static constexpr Field ProgSm{20, 4};  // ProgSmHi, ProgSm2, ProgSm1, ProgSmLo
  static constexpr Field ProgPortHi{24, 1};
  static constexpr Field ProgPortLo{25, 1};
  static constexpr Field Spare{26, 8};

  static constexpr std::array kLayout{ID,         OpCode,     ProtVerHi, ProtVerLo, Filler1,
                                      Filler2,    Command,    Filler4,   ProgIp,    ProgSm,
                                      ProgPortHi, ProgPortLo, Spare};
  static_assert(Tiles(kLayout, kSize));

  // Enable programming; program address, mask and port.
  static constexpr std::uint8_t kProgram = 0x87;
  // Enable programming; return address, mask and port to the factory values.
  static constexpr std::uint8_t kFactoryReset = 0x88;
  // The port the controllers are given. It is not 6454: that is what they have always got.
  static constexpr int kProgPort = 1936;

  // Header, Command 0x87, and the address, mask and port, each the low bits of its value.
  void fillProgram(const std::array<int, 4>& address, const std::array<int, 4>& mask, int port);
  // Header and Command 0x88 only: the address fields keep the last programming's values.
  void fillFactoryReset();
};

}  // namespace artnet
