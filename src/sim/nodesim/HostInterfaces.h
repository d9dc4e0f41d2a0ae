#pragma once

#include <optional>

#include "sim/Controller.h"

namespace nodesim {

// An IPv4 address of this host, as one of its interfaces has it.
struct HostAddress {
  int interfaceIndex = 0;
  artnet::Ipv4 mask{};
};

// Where this host has `address`; nothing when no interface has it.
std::optional<HostAddress> FindHostAddress(const artnet::Ipv4& address);

}  // namespace nodesim
