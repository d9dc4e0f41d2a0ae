#pragma once

#include "text/Phrase.h"

namespace session {

// The person at the PC. `tell` shows a message with an OK button and returns once it has
// been read; while it waits, timers and received datagrams go on being handled.
class Operator {
 public:
  virtual ~Operator() = default;
  virtual void tell(const text::Phrase& text, const text::Phrase& caption) = 0;
};

}  // namespace session
