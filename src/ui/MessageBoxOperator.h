#pragma once

#include "session/Operator.h"

namespace ui {

// Tells the operator in a message box with an OK button and no parent window. The box is
// modal to every window of the program, so nothing can be clicked behind it, while its
// event loop keeps the timers and the network receive running.
class MessageBoxOperator final : public session::Operator {
 public:
  void tell(std::string_view text, std::string_view caption) override;
};

}  // namespace ui
