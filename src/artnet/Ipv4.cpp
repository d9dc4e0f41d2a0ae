#include "artnet/Ipv4.h"

#include <ostream>

namespace artnet {

std::optional<Ipv4> Ipv4::Parse(std::string_view dotted) {
  std::array<std::uint8_t, 4> octets{};
  std::size_t at = 0;
  for (std::size_t octet = 0; octet < 4; ++octet) {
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
    octets[octet] = static_cast<std::uint8_t>(value);
  }
  if (at != dotted.size()) return std::nullopt;
  return Ipv4(octets[0], octets[1], octets[2], octets[3]);
}

std::string Ipv4::text() const {
  std::string text;
  text.reserve(15);
  for (std::size_t i = 0; i < 4; ++i) {
    if (i > 0) text += '.';
    text += std::to_string(octets_[i]);
  }
  return text;
}

std::ostream& operator<<(std::ostream& out, const Ipv4& address) {
  return out << address.text();
}

}  // namespace artnet
