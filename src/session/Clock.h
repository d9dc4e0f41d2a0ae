#pragma once

#include "artnet/LocalTime.h"

namespace session {

// The PC's local clock, for the date stamp of the configuration command.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual artnet::LocalTime now() = 0;
};

// The system clock in the local time zone.
class SystemClock final : public Clock {
 public:
  artnet::LocalTime now() override;
};

}  // namespace session
