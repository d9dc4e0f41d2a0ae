#include "watch/Ipv4.h"

namespace watch {

std::optional<Ipv4> ParseIpv4(std::string_view dotted) {
  Ipv4 address = 0;
  std::size_t at = 0;
  for (int octet = 0; octet < 4; ++octet) {
    if (octet > 0) {
      if (at >= dotted.size() || dotted[at] != '.') return std::nullopt;
      ++at;
    }
    const std::size_t start = at;
    unsigned value = 0;
    while (at < dotted.size() && at - start < 3 && dotted[at] >= '0' && dotted[at] <= '9') {
      value = value * 10 + static_cast<unsigned>(dotted[at] - '0');
      ++at;
    }
    if (at == start || value > 255) return std::nullopt;
    address = address << 8 | value;
  }
  if (at != dotted.size()) return std::nullopt;
  return address;
}

std::string Ipv4Text(Ipv4 address) {
  std::string text;
  for (int shift = 24; shift >= 0; shift -= 8) {
    text += std::to_string(address >> shift & 0xFF);
    if (shift > 0) text += '.';
  }
  return text;
}

Ipv4 UsualMask(Ipv4 address) {
  const Ipv4 first = address >> 24;
  if (first < 128) return 0xFF000000;
  if (first < 192) return 0xFFFF0000;
  return 0xFFFFFF00;
}

}  // namespace watch
