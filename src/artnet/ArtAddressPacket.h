#pragma once

#include <array>
#include <cstdint>

#include "artnet/ArtNetHeader.h"
#include "artnet/Field.h"

namespace artnet {

// The standard 107-byte ArtAddress, with which a console renames a node, sets its
// Port-Addresses and sends it a command.
//
// NetSwitch, SubSwitch, SwIn and SwOut each carry a new value in their low bits when bit 7
// is set; 0x00 returns the setting to the node's own switches and 0x7F, like any other
// value without bit 7, leaves it as it is. An empty name leaves the name as it is.
class ArtAddressPacket : public ByteImage<107> {
 public:
  static constexpr Field ID = header::ID;
  static constexpr Field OpCode = header::OpCode;
  static constexpr Field ProtVerHi = header::ProtVerHi;
  static constexpr Field ProtVerLo = header::ProtVerLo;
  static constexpr Field NetSwitch{12, 1};
  static constexpr Field BindIndex{13, 1};
  static constexpr Field ShortName{14, 18};
  static constexpr Field LongName{32, 64};
  static constexpr Field SwIn{96, 4};
  static constexpr Field SwOut{100, 4};
  static constexpr Field SubSwitch{104, 1};
  static constexpr Field AcnPriority{105, 1};
  static constexpr Field Command{106, 1};

  static constexpr std::array kLayout{ID,        OpCode,      ProtVerHi, ProtVerLo, NetSwitch,
                                      BindIndex, ShortName,   LongName,  SwIn,      SwOut,
                                      SubSwitch, AcnPriority, Command};
  static_assert(Tiles(kLayout, kSize));

  static constexpr std::uint8_t kProgram = 0x80;
  static constexpr std::uint8_t kResetToSwitches = 0x00;
  static constexpr std::uint8_t kNoChange = 0x7F;
};

// The Command values of ArtAddress that the simulated nodes act on.
namespace address_command {
inline constexpr std::uint8_t kNone = 0x00;
inline constexpr std::uint8_t kCancelMerge = 0x01;
inline constexpr std::uint8_t kLedNormal = 0x02;
inline constexpr std::uint8_t kLedMute = 0x03;
inline constexpr std::uint8_t kLedLocate = 0x04;
}  // namespace address_command

}  // namespace artnet
