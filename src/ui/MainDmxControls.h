#pragma once

#include <QTimer>

#include "dmx/DmxTools.h"
#include "ui/DeadlineTimer.h"
#include "ui/Reactions.h"

class QLabel;
class QPushButton;
class QScrollBar;

namespace ui {

// The main window's part in the DMX test and monitoring: the RGB test button with its
// speed slider and label, the fader console's button, the monitor's button, and the three
// timers that drive them. Like the rest of the window it holds no logic: the operator's
// input goes into `dmx::MainDmxPanel` and runs its handler, and render() shows the panel
// and runs the timers as it says.
class MainDmxControls {
 public:
  // Finds the controls among `window`'s children and connects them.
  MainDmxControls(QWidget& window, dmx::DmxTools& tools, Reactions& reactions);
  MainDmxControls(const MainDmxControls&) = delete;
  MainDmxControls& operator=(const MainDmxControls&) = delete;

  void render();

 private:
  void connectControls();
  void connectTimers(QWidget& window);

  dmx::DmxTools& tools_;
  Reactions& reactions_;
  QPushButton* SpeedButton_RGB_;
  QPushButton* SpeedBut_Scr_;
  QScrollBar* ScrollBar1_;
  QLabel* Label_ms_;
  QPushButton* DispIN_;
  // The two outputs keep their rate: a fixture shows a late frame as a stutter.
  DeadlineTimer Timer2_;
  DeadlineTimer Timer3_;
  QTimer DispDataTimer_;
};

}  // namespace ui
