#pragma once

#include <string>
#include <vector>

#include "watch/MonotonicClock.h"
#include "watch/Question.h"

namespace testing_support {

class FakeMonotonic : public watch::MonotonicClock {
 public:
  watch::Instant time{};
  watch::Instant now() override { return time; }
};

// Answers the question before a broadcast command as a test says, and keeps each question.
class FakeQuestion : public watch::Question {
 public:
  bool answer = false;
  std::vector<std::string> asked;
  bool sendToAll(const text::Phrase& text) override {
    asked.push_back(text.chinese());
    return answer;
  }
};

}  // namespace testing_support
