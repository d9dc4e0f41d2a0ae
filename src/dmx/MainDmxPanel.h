#pragma once

#include <string>

#include "dmx/ControlModels.h"
#include "dmx/Texts.h"
#include "session/ControlModels.h"

namespace dmx {

// The main window's controls of the DMX test and monitoring, under the names the
// operators' documentation uses, with the values the window's layout gives them; start-up
// then moves the speed slider (see `RgbTest`).
struct MainDmxPanel {
  // The RGB test and the fader console: one group of two toggle buttons, both may be up.
  CaptionToggleModel SpeedButton_RGB{texts::kRgbTestStopped};
  session::ToggleModel SpeedBut_Scr;  // caption "推杆介面", never changed

  // The RGB test's period in milliseconds, and its display.
  ScrollBarModel ScrollBar1{15, 1000, 255};
  session::LabelModel Label_ms{text::Phrase::Verbatim("SP")};

  session::TimerModel Timer2{false, 25};         // RGB test
  session::TimerModel Timer3{false, 25};         // fader console output
  session::TimerModel DispDataTimer{false, 30};  // input monitor refresh

  // The operator's click on either grouped button, before its handler runs.
  void clickSpeedButton_RGB() { ClickInGroup(SpeedButton_RGB.down, SpeedBut_Scr.down); }
  void clickSpeedBut_Scr() { ClickInGroup(SpeedBut_Scr.down, SpeedButton_RGB.down); }
};

}  // namespace dmx
