#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "artnet/UniverseStore.h"

namespace dmx {

// The RGB test's colour pattern. One channel of every triple (one colour of every RGB
// pixel) is at full level, all others at 0, and every fourth tick the lit channel moves
// on to the next of its triple. All zero at start and never reset: a test that is stopped
// and started again goes on where it was.
struct TestPattern {
  static constexpr std::size_t kUniverses = 16;
  static constexpr int kTicksPerStep = 4;
  static constexpr int kPhases = 3;

  using Frame = std::array<std::uint8_t, artnet::UniverseStore::kChannels>;

  // Frame u is sent on universe u (0 to 15), channel 1 first. All 16 hold the same pattern.
  std::array<Frame, kUniverses> PatternFrames{};
  std::uint8_t patternTicks = 0;  // ticks since the last step, 0 to 3
  std::uint8_t patternPhase = 0;  // the 0-based channel of each triple that is lit, 0 to 2

  // Counts one tick; the fourth moves the pattern on to the next phase.
  void CountTick();

 private:
  void Step();
};

}  // namespace dmx
