#pragma once

#include "text/Phrase.h"

namespace watch {

// Asks the operator whether a command may go to every controller a broadcast reaches.
class Question {
 public:
  virtual ~Question() = default;
  // True to send; the answer the operator gets by default is no.
  virtual bool sendToAll(const text::Phrase& text) = 0;
};

}  // namespace watch
