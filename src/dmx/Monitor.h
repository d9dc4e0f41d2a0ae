#pragma once

#include "artnet/UniverseStore.h"
#include "dmx/MainDmxPanel.h"
#include "dmx/MonitorPanel.h"
#include "session/SessionState.h"

namespace dmx {

// The input monitor: shows the 512 levels the system holds for one universe, and the
// count of Art-Net packets received, refreshed by the main window's `DispDataTimer` while
// the window is open. It only reads.
//
// The grid shows the channels in 16 blocks of 32, each block two rows: row 2b + 1 holds
// "CH" and the channel numbers 32b + 1 ... 32b + 32, row 2b + 2 "Val" and their levels.
class Monitor {
 public:
  // Creates the window, hidden: the universe list on "0(00)", the channel-number rows.
  Monitor(MainDmxPanel& mainPanel, const artnet::UniverseStore& store,
          const session::SessionState& state);
  Monitor(const Monitor&) = delete;
  Monitor& operator=(const Monitor&) = delete;

  MonitorPanel panel;
  // Set while the window is open; the RGB test then echoes its universe 0 into the store.
  bool monitorActive = false;

  // The main window's "显示DMX值" button: opens the window, or brings it forward.
  void DispINClick();
  // Every 30 ms while enabled.
  void DispDataTimerTimer();
  // The window closes, whichever way; the close always goes ahead.
  void FormCloseQuery();

 private:
  void WriteChannelRows();
  void RefreshMonitorGrid();

  MainDmxPanel& main_;
  const artnet::UniverseStore& store_;
  const session::SessionState& state_;
};

}  // namespace dmx
