#pragma once

#include <string>

namespace watch {

// Asks the operator whether a command may go to every controller a broadcast reaches.
class Question {
 public:
  virtual ~Question() = default;
  // True to send; the answer the operator gets by default is no.
  virtual bool sendToAll(const std::string& text) = 0;
};

}  // namespace watch
