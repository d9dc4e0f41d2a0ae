#pragma once

#include <cstddef>
#include <deque>
#include <functional>

#include "session/Operator.h"

namespace ui {

// Tells the operator in a message box with an OK button and no parent window. The box is
// modal to every window of the program, so nothing can be clicked behind it, while its
// event loop keeps the timers and the network receive running.
//
// Boxes never nest. A message that comes while a box is open (from a timer or any other
// reaction that runs inside the box's loop) waits, and is shown when the box is closed; the
// call returns at once. A message already waiting is not queued twice, and no more than
// kMostWaiting wait: a burst of the same error cannot pile boxes up, nor boxes onto the
// stack.
class MessageBoxOperator final : public session::Operator {
 public:
  static constexpr std::size_t kMostWaiting = 16;

  void tell(const text::Phrase& text, const text::Phrase& caption) override;
  // Runs `show`, which opens a modal box of another kind (a question), as one of these
  // boxes: messages that come meanwhile wait until it is closed. When a box is open
  // already, returns false without running it.
  bool showAlone(const std::function<void()>& show);

 private:
  struct Message {
    text::Phrase text;
    text::Phrase caption;
    bool operator==(const Message&) const = default;
  };

  static void show(const Message& message);
  void showWaiting();

  bool showing_ = false;
  std::deque<Message> waiting_;
};

}  // namespace ui
