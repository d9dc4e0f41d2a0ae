#pragma once

#include <cstdint>

#include "sim/NodeOptions.h"

// The form of a node_fuzz input: one setup byte that chooses the node, then the records of
// the controller target (ControllerInput.h), each a sender, a wait and a datagram.
namespace node_input {

// The setup byte: bits 0 and 1 the number of ports (1, 4, 5 or 9), bit 2 answers by
// broadcast, bit 3 no ArtIpProg, bit 4 8-bit Port-Addresses, bit 5 replies unasked every
// 100 ms, bits 6 and 7 the ports' directions (all out, all in, all both, or in turn).
inline sim::NodeOptions OptionsOf(std::uint8_t setup) {
  constexpr std::size_t kPorts[] = {1, 4, 5, 9};
  constexpr sim::PortDirection kDirections[] = {
      sim::PortDirection::Output, sim::PortDirection::Input, sim::PortDirection::Both};
  sim::NodeOptions options;
  options.ip = {192, 168, 1, 120};
  options.mask = {255, 255, 255, 0};
  options.ports.clear();
  const std::size_t pattern = setup >> 6;
  for (std::size_t port = 0; port < kPorts[setup & 0x03]; ++port) {
    options.ports.push_back(kDirections[pattern == 3 ? port % 3 : pattern]);
  }
  options.artNet3 = (setup & 0x04) != 0;
  options.ipProgrammable = (setup & 0x08) == 0;
  options.portAddress15Bit = (setup & 0x10) == 0;
  if ((setup & 0x20) != 0) options.replyEvery = std::chrono::milliseconds(100);
  return options;
}

}  // namespace node_input
