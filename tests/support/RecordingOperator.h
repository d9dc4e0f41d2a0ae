#pragma once

#include <functional>
#include <string>
#include <vector>

#include "session/Operator.h"

namespace testing_support {

struct Message {
  std::string text;
  std::string caption;
  bool operator==(const Message&) const = default;
};

// Records every message, in Chinese. `whileShown` runs while a message is open, as timers and
// received datagrams do behind a real message box.
class RecordingOperator : public session::Operator {
 public:
  std::vector<Message> messages;
  std::function<void()> whileShown;

  void tell(const text::Phrase& text, const text::Phrase& caption) override {
    messages.push_back({text.chinese(), caption.chinese()});
    if (whileShown) whileShown();
  }
};

}  // namespace testing_support
