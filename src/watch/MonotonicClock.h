#pragma once

#include <chrono>

namespace watch {

using Instant = std::chrono::steady_clock::time_point;

// Time for waiting and ageing: it never jumps when the PC's clock is set.
class MonotonicClock {
 public:
  virtual ~MonotonicClock() = default;
  virtual Instant now() = 0;
};

class SteadyClock final : public MonotonicClock {
 public:
  Instant now() override { return std::chrono::steady_clock::now(); }
};

}  // namespace watch
