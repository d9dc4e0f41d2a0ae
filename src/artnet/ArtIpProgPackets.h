#pragma once

#include <array>
#include <cstdint>

#include "artnet/ArtNetHeader.h"
#include "artnet/Field.h"

namespace artnet {

// The standard 34-byte ArtIpProg (OpCode 0xF800), with which a console gives a node its
// address, and the node's 34-byte ArtIpProgReply (0xF900). The maker's controllers take
// the same layout under their own OpCode instead (IpProgPacket).
class ArtIpProgPacket : public ByteImage<34> {
 public:
  static constexpr Field ID = header::ID;
  static constexpr Field OpCode = header::OpCode;
  static constexpr Field ProtVerHi = header::ProtVerHi;
  static constexpr Field ProtVerLo = header::ProtVerLo;
  static constexpr Field Filler1{12, 1};
  static constexpr Field Filler2{13, 1};
  static constexpr Field Command{14, 1};
  static constexpr Field Filler4{15, 1};
  static constexpr Field ProgIp{16, 4};
  static constexpr Field ProgSm{20, 4};
  static constexpr Field ProgPortHi{24, 1};
  static constexpr Field ProgPortLo{25, 1};
  static constexpr Field ProgDg{26, 4};
  static constexpr Field Spare{30, 4};

  static constexpr std::array kLayout{ID,         OpCode,     ProtVerHi, ProtVerLo, Filler1,
                                      Filler2,    Command,    Filler4,   ProgIp,    ProgSm,
                                      ProgPortHi, ProgPortLo, ProgDg,    Spare};
  static_assert(Tiles(kLayout, kSize));
};

// The Command bits of ArtIpProg. Without kEnable the packet only asks for the settings.
// kDhcp turns DHCP on and makes the lower bits count for nothing.
namespace ip_prog_command {
inline constexpr std::uint8_t kEnable = 0x80;
inline constexpr std::uint8_t kDhcp = 0x40;
inline constexpr std::uint8_t kGateway = 0x10;
inline constexpr std::uint8_t kDefaults = 0x08;
inline constexpr std::uint8_t kIp = 0x04;
inline constexpr std::uint8_t kMask = 0x02;
inline constexpr std::uint8_t kPort = 0x01;
}  // namespace ip_prog_command

class ArtIpProgReplyPacket : public ByteImage<34> {
 public:
  static constexpr Field ID = header::ID;
  static constexpr Field OpCode = header::OpCode;
  static constexpr Field ProtVerHi = header::ProtVerHi;
  static constexpr Field ProtVerLo = header::ProtVerLo;
  static constexpr Field Filler{12, 4};
  static constexpr Field ProgIp{16, 4};
  static constexpr Field ProgSm{20, 4};
  static constexpr Field ProgPortHi{24, 1};
  static constexpr Field ProgPortLo{25, 1};
  static constexpr Field Status{26, 1};
  static constexpr Field Spare2{27, 1};
  static constexpr Field ProgDg{28, 4};
  static constexpr Field Spare{32, 2};

  static constexpr std::array kLayout{ID,     OpCode, ProtVerHi,  ProtVerLo,  Filler,
                                      ProgIp, ProgSm, ProgPortHi, ProgPortLo, Status,
                                      Spare2, ProgDg, Spare};
  static_assert(Tiles(kLayout, kSize));

  static constexpr std::uint8_t kStatusDhcp = 0x40;
};

}  // namespace artnet
