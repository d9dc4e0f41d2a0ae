#include "sim/nodesim/Timestamps.h"

#include <cstdio>
#include <ctime>

namespace nodesim {
namespace {

struct Split {
  std::time_t seconds;
  int milliseconds;
};

Split SplitTime(WallClock::time_point time) {
  const auto sinceEpoch =
      std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
  return {static_cast<std::time_t>(sinceEpoch / 1000), static_cast<int>(sinceEpoch % 1000)};
}

}  // namespace

std::string TimeOfDayText(WallClock::time_point time) {
  const Split split = SplitTime(time);
  std::tm local{};
  localtime_r(&split.seconds, &local);
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", local.tm_hour, local.tm_min, local.tm_sec,
                split.milliseconds);
  return text;
}

std::string UtcText(WallClock::time_point time) {
  const Split split = SplitTime(time);
  std::tm utc{};
  gmtime_r(&split.seconds, &utc);
  char text[48];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                split.milliseconds);
  return text;
}

}  // namespace nodesim
