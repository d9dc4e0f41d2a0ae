#include "dmx/TestPattern.h"

namespace dmx {

void TestPattern::CountTick() {
  ++patternTicks;
  if (patternTicks < kTicksPerStep) return;
  patternTicks = 0;
  Step();
}

void TestPattern::Step() {
  ++patternPhase;
  if (patternPhase == kPhases) patternPhase = 0;
  for (Frame& frame : PatternFrames) {
    frame.fill(0);
    for (std::size_t channel = patternPhase; channel < frame.size(); channel += kPhases)
      frame[channel] = 255;
  }
}

}  // namespace dmx
