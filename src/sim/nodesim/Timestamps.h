#pragma once

#include <chrono>
#include <string>

namespace nodesim {

using WallClock = std::chrono::system_clock;

// "14:03:07.250": local time of day, as a technician reads it next to other tools' logs.
std::string TimeOfDayText(WallClock::time_point time);

// "2024-05-01T12:03:07.250Z": UTC, for a log that programs read.
std::string UtcText(WallClock::time_point time);

}  // namespace nodesim
