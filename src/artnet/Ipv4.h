#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace artnet {

// An IPv4 address or mask, first octet first: the one type every layer holds an address in.
// Texts stay texts where an operator types or sees them; a value read from a packet, a
// profile, the command line or an adapter is an Ipv4.
class Ipv4 {
 public:
  constexpr Ipv4() = default;
  constexpr Ipv4(std::uint8_t first, std::uint8_t second, std::uint8_t third, std::uint8_t fourth)
      : octets_{first, second, third, fourth} {}
  // The four bytes at the start of `bytes`, as packets carry an address.
  static constexpr Ipv4 FromBytes(std::span<const std::uint8_t, 4> bytes) {
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
  }
  // The address whose first octet is the highest byte of `value`.
  static constexpr Ipv4 FromValue(std::uint32_t value) {
    return {static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
            static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
  }
  // "192.168.1.100": four decimal octets of one to three digits, each up to 255, no blanks
  // or signs. Nothing for anything else.
  static std::optional<Ipv4> Parse(std::string_view dotted);

  constexpr std::uint32_t value() const {
    return static_cast<std::uint32_t>(octets_[0]) << 24 |
           static_cast<std::uint32_t>(octets_[1]) << 16 |
           static_cast<std::uint32_t>(octets_[2]) << 8 | octets_[3];
  }
  // "192.168.1.100"
  std::string text() const;
  constexpr const std::array<std::uint8_t, 4>& octets() const { return octets_; }
  constexpr std::uint8_t operator[](std::size_t i) const { return octets_[i]; }
  constexpr auto begin() const { return octets_.begin(); }
  constexpr auto end() const { return octets_.end(); }

  constexpr bool operator==(const Ipv4&) const = default;
  constexpr auto operator<=>(const Ipv4&) const = default;

  constexpr Ipv4 operator&(Ipv4 other) const { return FromValue(value() & other.value()); }
  constexpr Ipv4 operator|(Ipv4 other) const { return FromValue(value() | other.value()); }
  constexpr Ipv4 operator~() const { return FromValue(~value()); }

  constexpr bool isZero() const { return value() == 0; }
  // Ones from the top and zeros below them, with at least one one.
  constexpr bool isMask() const {
    const std::uint32_t host = ~value();
    return value() != 0 && (host & (host + 1)) == 0;
  }

 private:
  std::array<std::uint8_t, 4> octets_{};
};

// Shown as its dotted text, in test failures and logs.
std::ostream& operator<<(std::ostream& out, const Ipv4& address);

inline constexpr Ipv4 kLimitedBroadcast{255, 255, 255, 255};

constexpr bool SameNetwork(Ipv4 a, Ipv4 b, Ipv4 mask) {
  return (a & mask) == (b & mask);
}

// The directed broadcast of the network `address` is on: 192.168.1.255 for 192.168.1.88/24.
constexpr Ipv4 DirectedBroadcast(Ipv4 address, Ipv4 mask) {
  return address | ~mask;
}

// An address a host can have on the network `mask` describes: not zero, loopback or
// multicast, nor the network's own address or its broadcast (a /31 or /32 has neither).
constexpr bool IsHostAddress(Ipv4 ip, Ipv4 mask) {
  const std::uint32_t hostBits = ~mask.value();
  const std::uint32_t host = ip.value() & hostBits;
  if (!mask.isMask() || ip.isZero() || ip[0] == 127 || ip[0] >= 224) return false;
  return hostBits <= 1 || (host != 0 && host != hostBits);
}

// The mask a network of that address has when nobody says otherwise: 255.0.0.0 below
// 128.x (so 2.x and 10.x, the Art-Net networks), 255.255.0.0 up to 191.x, else
// 255.255.255.0.
constexpr Ipv4 UsualMask(Ipv4 address) {
  if (address[0] < 128) return {255, 0, 0, 0};
  if (address[0] < 192) return {255, 255, 0, 0};
  return {255, 255, 255, 0};
}

}  // namespace artnet
