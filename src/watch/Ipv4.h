#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace watch {

// An IPv4 address or mask as one number, first octet in the high byte.
using Ipv4 = std::uint32_t;

// Reads "192.168.1.100" (four decimal octets, no blanks); nothing for anything else.
std::optional<Ipv4> ParseIpv4(std::string_view dotted);
std::string Ipv4Text(Ipv4 address);

// The mask a network of that address has when nobody says otherwise: 255.0.0.0 below
// 128.x (so 2.x and 10.x, the Art-Net networks), 255.255.0.0 up to 191.x, else
// 255.255.255.0.
Ipv4 UsualMask(Ipv4 address);

inline bool SameNetwork(Ipv4 a, Ipv4 b, Ipv4 mask) {
  return (a & mask) == (b & mask);
}

}  // namespace watch
