#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "artnet/Ipv4.h"
#include "artnet/PortAddress.h"

namespace sim {

// Which way a port of a node carries DMX: out of the node (Art-Net to DMX512), into it
// (DMX512 to Art-Net), or both.
enum class PortDirection { Output, Input, Both };

// A standard ArtPollReply describes at most four ports; a node with more sends one reply per
// group of four, with BindIndex 1, 2, ... and one byte for the index.
inline constexpr std::size_t kPortsPerReply = 4;
inline constexpr std::size_t kMostNodePorts = kPortsPerReply * 255;
// The name fields hold 18 and 64 bytes, the last one for the terminating zero.
inline constexpr std::size_t kNodeShortNameLength = 17;
inline constexpr std::size_t kNodeLongNameLength = 63;

// What an Art-Net node of another maker is when it is switched on: a box the program meets
// on a show network beside the maker's controllers.
struct NodeOptions {
  artnet::Ipv4 ip{2, 0, 0, 10};
  artnet::Ipv4 mask{255, 0, 0, 0};
  artnet::Ipv4 gateway{};
  // The node's Ethernet address; unset: one derived from `ip` (MacOf).
  std::optional<std::array<std::uint8_t, 6>> mac;
  // "OEM unknown", as boxes of small makers often leave it, and an ESTA code set aside for
  // prototypes: neither is the maker's.
  std::uint16_t oem = 0x00FF;
  std::uint16_t esta = 0x7FF0;
  std::string shortName = "LX Node";  // bytes as they go on the wire
  std::string longName = "LX Node Art-Net to DMX512 gateway";
  std::uint8_t firmwareMajor = 1;
  std::uint8_t firmwareMinor = 4;
  // One entry per port, in the order of the replies.
  std::vector<PortDirection> ports = std::vector<PortDirection>(4, PortDirection::Output);
  // The Port-Address of the first port; each next port has the next one.
  artnet::PortAddress firstPort{};
  // Status2: 15-bit Port-Addresses (without them the Net stays 0), and whether the node can
  // be given its address over the network (ArtIpProg, DHCP).
  bool portAddress15Bit = true;
  bool ipProgrammable = true;
  // Answer by directed broadcast, as Art-Net 3 nodes do, instead of to the poller.
  bool artNet3 = false;
  // Also broadcast the replies this often, unasked; zero: only when asked.
  std::chrono::milliseconds replyEvery{0};

  bool operator==(const NodeOptions&) const = default;
};

// The Ethernet address of the node: the one given, or 02:00 (locally administered) and the
// four octets of its first address.
std::array<std::uint8_t, 6> MacOf(const NodeOptions& options);

// The Port-Address of port `port` (from 0) when the node is switched on.
artnet::PortAddress SwitchedOnAddress(const NodeOptions& options, std::size_t port);

// Why no node can be made from `options`, in one line; nothing when one can.
std::optional<std::string> NodeOptionsFault(const NodeOptions& options);

}  // namespace sim
