#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "artnet/ArtNetHeader.h"
#include "artnet/ConfigPacket.h"
#include "artnet/Field.h"

// What the controller checks before it acts on one of the maker's commands. The values are
// stated here again, apart from the program's packet writers, so that a wrong byte in a
// writer shows up as a command the simulated controller refuses.
namespace sim::rules {

// The ArtAddress Command byte each configuration command must carry; nothing for an
// OpCode that is not one of them.
constexpr std::optional<std::uint8_t> CommandByteOf(std::uint16_t opCode) {
  switch (opCode) {
    case artnet::OpNodeConfig:
    case artnet::OpSpiOrder:
    case artnet::OpDhcpSet:
      return 0x10;
    case artnet::OpWorkMode:
      return 0x12;
    case artnet::OpDmxTiming:
      return 0x15;
    case artnet::OpDhcpQuery:
      return 0x1D;
    default:
      return std::nullopt;
  }
}

// The two signature bytes that every configuration command carries, whatever else it leaves
// in the signature field.
inline constexpr artnet::Field kSignatureMark{artnet::ConfigPacket::VendorSig.offset + 1, 2};
inline constexpr std::uint8_t kSignatureMarkFirst = 0xAA;
inline constexpr std::uint8_t kSignatureMarkSecond = 0x55;

// Bit 7 of a port address byte: program the low bits; without it the setting stays.
inline constexpr std::uint8_t kProgramBit = 0x80;

// Why a configuration command of the right length and ID would be refused; None when the
// controller takes it.
enum class ConfigFault { None, UnknownOpCode, CommandByte, SignatureMark };

inline ConfigFault CheckConfig(std::uint16_t opCode, const artnet::ConfigPacket& command) {
  const auto expected = CommandByteOf(opCode);
  if (!expected) return ConfigFault::UnknownOpCode;
  if (command.at(artnet::ConfigPacket::Command) != *expected) return ConfigFault::CommandByte;
  const auto mark = command.view(kSignatureMark);
  if (mark[0] != kSignatureMarkFirst || mark[1] != kSignatureMarkSecond) {
    return ConfigFault::SignatureMark;
  }
  return ConfigFault::None;
}

// The IP programming Command values the controller acts on: enable programming with
// address, mask and port, or with the return to the factory values.
inline constexpr std::uint8_t kIpProgram = 0x87;
inline constexpr std::uint8_t kIpFactoryReset = 0x88;

inline bool IsNodeMode(std::uint8_t workMode) {
  return workMode == 0 || workMode == 2 || workMode == 3;
}

inline bool IsServerMode(std::uint8_t workMode) {
  return workMode == 1 || workMode == 2;
}

}  // namespace sim::rules
