#pragma once

#include <QTimer>
#include <chrono>
#include <functional>

namespace ui {

// A repeating timer that keeps its rate: each firing is scheduled from the moment the
// previous one was due, not from when it ran, so the lateness of one firing does not
// carry into the next. A free-running millisecond timer loses a frame in a hundred or so
// to that drift, which a fixture shows as a stutter.
//
// A firing that comes so late that the next one is already due is not made up for: the
// clock moves on by whole periods, so ticks never pile up behind a slow one.
class DeadlineTimer {
 public:
  DeadlineTimer();
  DeadlineTimer(const DeadlineTimer&) = delete;
  DeadlineTimer& operator=(const DeadlineTimer&) = delete;

  void setCallback(std::function<void()> callback) { callback_ = std::move(callback); }
  // The period in milliseconds; a change takes effect from the next firing.
  void setInterval(int ms) { period_ = std::chrono::milliseconds(ms); }
  int interval() const { return static_cast<int>(period_.count()); }

  // The first firing comes one period after the start.
  void start();
  void stop();
  bool isActive() const { return active_; }

 private:
  using Clock = std::chrono::steady_clock;

  void fire();
  void scheduleNext();

  QTimer timer_;
  std::function<void()> callback_;
  std::chrono::milliseconds period_{0};
  Clock::time_point due_;
  bool active_ = false;
};

}  // namespace ui
