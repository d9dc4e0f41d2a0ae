#pragma once

#include "session/ControlModels.h"

namespace ui {

// Runs `timer` (a QTimer or a DeadlineTimer) as its model says, restarting it only when
// that changes: render() runs after every event, and a restart would push the next firing
// back each time.
template <typename Timer>
void Mirror(Timer& timer, const session::TimerModel& model) {
  if (timer.interval() != model.intervalMs) timer.setInterval(model.intervalMs);
  if (timer.isActive() == model.enabled) return;
  if (model.enabled) {
    timer.start();
  } else {
    timer.stop();
  }
}

}  // namespace ui
