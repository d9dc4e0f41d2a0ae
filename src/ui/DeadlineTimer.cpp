#include "ui/DeadlineTimer.h"

namespace ui {

DeadlineTimer::DeadlineTimer() {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, [this] { fire(); });
}

void DeadlineTimer::start() {
  active_ = true;
  due_ = Clock::now();
  scheduleNext();
}

void DeadlineTimer::stop() {
  active_ = false;
  timer_.stop();
}

void DeadlineTimer::fire() {
  if (!active_) return;
  // Scheduled before the callback runs, so that the callback may stop or restart it.
  scheduleNext();
  if (callback_) callback_();
}

void DeadlineTimer::scheduleNext() {
  const Clock::time_point now = Clock::now();
  due_ += period_;
  if (due_ <= now) due_ = now + period_;
  // Rounded up: the toolkit's timers count whole milliseconds and must not fire early.
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(due_ - now);
  timer_.start(wait);
}

}  // namespace ui
