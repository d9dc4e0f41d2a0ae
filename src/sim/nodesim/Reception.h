#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "sim/Controller.h"
#include "sim/nodesim/Timestamps.h"

namespace nodesim {

// One datagram as a simulated box received it, for the logs.
struct Reception {
  WallClock::time_point time;
  artnet::Ipv4 controller{};          // the receiving box's address at the time
  const char* device = "controller";  // "controller" or "node"
  artnet::Ipv4 fromIp{};
  int fromPort = 0;
  std::span<const std::uint8_t> bytes;
  std::string description;     // sim::Describe of the bytes
  bool duringRestart = false;  // the controller was restarting and did not take it in
  artnet::Ipv4 to{};           // the address it was sent to: the box's own, or a broadcast
};

}  // namespace nodesim
