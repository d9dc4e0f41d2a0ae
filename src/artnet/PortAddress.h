#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace artnet {

// The 15-bit address of a DMX universe on Art-Net: Net (7 bits), Sub-Net (4 bits) and
// Universe (4 bits), shown as "Net:Sub:Uni".
struct PortAddress {
  static constexpr int kLast = 0x7FFF;

  std::uint8_t net = 0;       // 0 .. 127
  std::uint8_t subNet = 0;    // 0 .. 15
  std::uint8_t universe = 0;  // 0 .. 15

  // The address of value 0 .. 32767; higher bits are dropped.
  static constexpr PortAddress FromValue(int value) {
    return {static_cast<std::uint8_t>((value >> 8) & 0x7F),
            static_cast<std::uint8_t>((value >> 4) & 0x0F),
            static_cast<std::uint8_t>(value & 0x0F)};
  }
  constexpr int value() const {
    return (net & 0x7F) << 8 | (subNet & 0x0F) << 4 | (universe & 0x0F);
  }
  // "1:2:3": Net 0 to 127, Sub-Net and Universe 0 to 15, in decimal without signs or
  // blanks. Nothing for anything else.
  static std::optional<PortAddress> Parse(std::string_view text) {
    std::array<int, 3> parts{};
    const std::array<int, 3> highest{0x7F, 0x0F, 0x0F};
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    for (std::size_t part = 0; part < parts.size(); ++part) {
      if (part > 0 && (at == end || *at++ != ':')) return std::nullopt;
      if (at == end || *at < '0' || *at > '9') return std::nullopt;
      const auto [next, error] = std::from_chars(at, end, parts[part]);
      if (error != std::errc() || parts[part] > highest[part]) return std::nullopt;
      at = next;
    }
    if (at != end) return std::nullopt;
    return PortAddress{static_cast<std::uint8_t>(parts[0]), static_cast<std::uint8_t>(parts[1]),
                       static_cast<std::uint8_t>(parts[2])};
  }
  // "1:2:3"
  std::string text() const {
    return std::to_string(net) + ":" + std::to_string(subNet) + ":" + std::to_string(universe);
  }

  constexpr bool operator==(const PortAddress&) const = default;
};

}  // namespace artnet
