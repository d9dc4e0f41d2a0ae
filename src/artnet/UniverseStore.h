#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace artnet {

// The DMX levels the system holds: 256 universes of 512 channels, all zero at start and
// never cleared. Universe n, channel c (1-based) is byte n * 512 + c - 1.
class UniverseStore {
 public:
  static constexpr std::size_t kUniverses = 256;
  static constexpr std::size_t kChannels = 512;

  std::span<std::uint8_t, kChannels> universe(std::uint8_t n) {
    return std::span<std::uint8_t, kChannels>(levels_.data() + n * kChannels, kChannels);
  }
  std::span<const std::uint8_t, kChannels> universe(std::uint8_t n) const {
    return std::span<const std::uint8_t, kChannels>(levels_.data() + n * kChannels, kChannels);
  }

 private:
  std::array<std::uint8_t, kUniverses * kChannels> levels_{};
};

}  // namespace artnet
