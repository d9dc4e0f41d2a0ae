// The output timer after a firing that ran long: the next one waits for its own moment
// instead of making up for the missed ones in a burst.
#include <gtest/gtest.h>

#include <QTest>
#include <chrono>
#include <thread>
#include <vector>

#include "ui/DeadlineTimer.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

TEST(DeadlineTimer, ASlowFiringIsNotFollowedByABurstOfMissedOnes) {
  ui::DeadlineTimer timer;
  timer.setInterval(20);
  std::vector<Clock::time_point> starts;
  Clock::time_point slowEnded;
  timer.setCallback([&] {
    starts.push_back(Clock::now());
    if (starts.size() == 2) {
      // Three periods and a half, as a long message box or a slow disk would take.
      std::this_thread::sleep_for(milliseconds(70));
      slowEnded = Clock::now();
    }
  });
  timer.start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return starts.size() >= 4; }, 2000));
  timer.stop();

  EXPECT_GE(starts[2] - slowEnded, milliseconds(10));
  EXPECT_GE(starts[3] - starts[2], milliseconds(10));

  const std::size_t fired = starts.size();
  QTest::qWait(60);
  EXPECT_EQ(starts.size(), fired) << "fired after stop()";
}

}  // namespace
