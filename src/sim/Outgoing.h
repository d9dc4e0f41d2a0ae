#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "artnet/Ipv4.h"

namespace sim {

using Clock = std::chrono::steady_clock;
using TimePoint = Clock::time_point;
using Bytes = std::vector<std::uint8_t>;

// A datagram a simulated box sends: to `toIp`, UDP port 6454, from its own address.
struct Outgoing {
  Bytes bytes;
  artnet::Ipv4 toIp{};
};

}  // namespace sim
