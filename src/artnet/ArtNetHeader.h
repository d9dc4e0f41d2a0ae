#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "artnet/Field.h"

namespace artnet {

inline constexpr int kArtNetPort = 6454;
inline constexpr std::uint8_t kProtVerLo = 14;

// OpCodes as numbers; on the wire they go low byte first.
inline constexpr std::uint16_t OpPoll = 0x2000;
inline constexpr std::uint16_t OpPollReply = 0x2100;
inline constexpr std::uint16_t OpDmx = 0x5000;
inline constexpr std::uint16_t OpAddress = 0x6000;
inline constexpr std::uint16_t OpIpProg = 0xF800;
inline constexpr std::uint16_t OpIpProgReply = 0xF900;
// The maker's own OpCodes.
inline constexpr std::uint16_t OpNodeConfig = 0x9918;
inline constexpr std::uint16_t OpVendorIpProg = 0x9928;
inline constexpr std::uint16_t OpDhcpQuery = 0x9933;
inline constexpr std::uint16_t OpDhcpSet = 0x9934;
inline constexpr std::uint16_t OpSpiOrder = 0x9936;
inline constexpr std::uint16_t OpDmxTiming = 0x9937;
inline constexpr std::uint16_t OpWorkMode = 0x9938;

// The header shared by every packet: ID and OpCode, and in every packet type but the
// ArtPollReply the protocol version after them.
namespace header {
inline constexpr Field ID{0, 8};
inline constexpr Field OpCode{8, 2};
inline constexpr Field ProtVerHi{10, 1};
inline constexpr Field ProtVerLo{11, 1};
}  // namespace header

// "Art-Net" and its terminating zero byte.
inline constexpr std::array<std::uint8_t, 8> kArtNetId{'A', 'r', 't', '-', 'N', 'e', 't', 0};

// Writes ID and OpCode (offsets 0 to 9).
template <std::size_t Size>
void WriteIdAndOpCode(ByteImage<Size>& image, std::uint16_t opCode) {
  const std::array<std::uint8_t, 2> littleEndian{static_cast<std::uint8_t>(opCode & 0xFF),
                                                 static_cast<std::uint8_t>(opCode >> 8)};
  image.put(header::ID, kArtNetId);
  image.put(header::OpCode, littleEndian);
}

// Writes ID, OpCode and protocol version 0, 14 (offsets 0 to 11).
template <std::size_t Size>
void WriteArtNetHeader(ByteImage<Size>& image, std::uint16_t opCode) {
  WriteIdAndOpCode(image, opCode);
  image.put(header::ProtVerHi, 0);
  image.put(header::ProtVerLo, kProtVerLo);
}

// True when the datagram starts with "Art-Net" and a zero byte. A datagram too short to
// hold the 8 bytes never matches.
bool HasArtNetId(std::span<const std::uint8_t> datagram);

// The OpCode at offsets 8 and 9, low byte first, or nothing when the datagram is shorter.
std::optional<std::uint16_t> ReadOpCode(std::span<const std::uint8_t> datagram);

}  // namespace artnet
