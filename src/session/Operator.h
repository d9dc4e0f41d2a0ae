#pragma once

#include <string_view>

namespace session {

// The person at the PC. `tell` shows a message with an OK button and returns once it has
// been read; while it waits, timers and received datagrams go on being handled.
class Operator {
 public:
  virtual ~Operator() = default;
  virtual void tell(std::string_view text, std::string_view caption) = 0;
};

}  // namespace session
