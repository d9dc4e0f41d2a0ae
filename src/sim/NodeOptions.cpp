#include "sim/NodeOptions.h"

#include <algorithm>

namespace sim {

std::array<std::uint8_t, 6> MacOf(const NodeOptions& options) {
  if (options.mac) return *options.mac;
  return {0x02, 0x00, options.ip[0], options.ip[1], options.ip[2], options.ip[3]};
}

artnet::PortAddress SwitchedOnAddress(const NodeOptions& options, std::size_t port) {
  return artnet::PortAddress::FromValue(options.firstPort.value() + static_cast<int>(port));
}

std::optional<std::string> NodeOptionsFault(const NodeOptions& options) {
  const std::size_t ports = options.ports.size();
  if (ports == 0 || ports > kMostNodePorts) {
    return "a node has 1 to " + std::to_string(kMostNodePorts) + " ports";
  }
  if (options.shortName.size() > kNodeShortNameLength) {
    return "the short name has more than " + std::to_string(kNodeShortNameLength) + " bytes";
  }
  if (options.longName.size() > kNodeLongNameLength) {
    return "the long name has more than " + std::to_string(kNodeLongNameLength) + " bytes";
  }
  const int last = options.firstPort.value() + static_cast<int>(ports) - 1;
  const int highest = options.portAddress15Bit ? artnet::PortAddress::kLast : 0xFF;
  if (last > highest) {
    return "the last port would have Port-Address " + std::to_string(last) + ", beyond " +
           std::to_string(highest);
  }
  // The ports of one reply share its Net and Sub-Net.
  for (std::size_t first = 0; first < ports; first += kPortsPerReply) {
    const std::size_t end = std::min(ports, first + kPortsPerReply) - 1;
    const artnet::PortAddress from = SwitchedOnAddress(options, first);
    const artnet::PortAddress to = SwitchedOnAddress(options, end);
    if (from.net != to.net || from.subNet != to.subNet) {
      return "ports " + std::to_string(first + 1) + " to " + std::to_string(end + 1) + " (" +
             from.text() + " to " + to.text() +
             ") share one reply and so one Net and Sub-Net; start at a universe that leaves "
             "room for them";
    }
  }
  return std::nullopt;
}

}  // namespace sim
