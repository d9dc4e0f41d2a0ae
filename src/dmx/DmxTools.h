#pragma once

#include "dmx/Console.h"
#include "dmx/MainDmxPanel.h"
#include "dmx/Monitor.h"
#include "dmx/RgbTest.h"
#include "dmx/SessionParts.h"

namespace dmx {

// The DMX test and monitoring of the main window, put together: the main window's DMX
// controls, the input monitor, the fader console and the RGB test, wired to each other
// and to the session's parts. Creating it performs their start-up; both windows start
// hidden.
class DmxTools {
 public:
  explicit DmxTools(SessionParts parts);
  DmxTools(const DmxTools&) = delete;
  DmxTools& operator=(const DmxTools&) = delete;

  MainDmxPanel mainPanel;
  Monitor monitor;
  Console console;
  RgbTest rgbTest;
};

}  // namespace dmx
