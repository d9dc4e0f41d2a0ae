#pragma once

#include "session/Clock.h"

namespace testing_support {

class FixedClock : public session::Clock {
 public:
  artnet::LocalTime time{2026, 12, 12, 14, 30, 45};
  artnet::LocalTime now() override { return time; }
};

}  // namespace testing_support
