#pragma once

#include "dmx/MainDmxPanel.h"
#include "dmx/Monitor.h"
#include "dmx/SessionParts.h"
#include "dmx/TestPattern.h"

namespace dmx {

// The RGB test: while it runs, every tick of the main window's `Timer2` sends the test
// pattern on universes 0 to 15, so that an operator can check a controller's pixel outputs
// without a lighting console. It sends whether or not a controller has been found.
class RgbTest {
 public:
  // Start-up moves the speed slider to 100, which sets the period to 100 ms.
  RgbTest(MainDmxPanel& mainPanel, const Monitor& monitor, SessionParts parts);
  RgbTest(const RgbTest&) = delete;
  RgbTest& operator=(const RgbTest&) = delete;

  TestPattern pattern;

  // The main window's RGB test button, after the click has changed its state.
  void SpeedButton_RGBClick();
  // The speed slider moved: the period in milliseconds.
  void ScrollBar1Change();
  // One tick: 16 packets, one per universe, with one common Sequence value.
  void Timer2Timer();

 private:
  void SendPatternFrames();

  MainDmxPanel& main_;
  const Monitor& monitor_;
  SessionParts parts_;
};

}  // namespace dmx
