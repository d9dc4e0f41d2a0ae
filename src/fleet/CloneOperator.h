#pragma once

#include <functional>
#include <vector>

#include "session/Operator.h"

namespace fleet {

// Stands between the session and the person at the PC. A clone runs the window's own
// commands, and each tells the operator that it was sent: a box per command would wait for
// OK once per command. While a clone's command runs, its messages are kept for the clone's
// progress instead; at any other time they go on to the person as they are.
class CloneOperator final : public session::Operator {
 public:
  explicit CloneOperator(session::Operator& person) : person_(person) {}

  void tell(const text::Phrase& text, const text::Phrase& caption) override;
  // Runs `command` with the messages it gives kept, and returns their texts. A command that
  // throws leaves the messages going to the person again.
  std::vector<text::Phrase> keeping(const std::function<void()>& command);

 private:
  session::Operator& person_;
  bool keeping_ = false;
  std::vector<text::Phrase> kept_;
};

}  // namespace fleet
