#pragma once

#include <functional>
#include <string>

#include "ui/MessageBoxOperator.h"
#include "watch/Question.h"

namespace ui {

// The question before a command goes to several controllers at once, as a modal box with
// "是", "否" (the default, also for Esc and the close box) and "从控制器列表选择", which
// sends nothing and opens the controller list instead. It is one of the operator's boxes:
// asked while another box is open, it is not put on top of it, and the answer is no.
class QuestionBox final : public watch::Question {
 public:
  QuestionBox(MessageBoxOperator& boxes, std::function<void()> openList)
      : boxes_(boxes), openList_(std::move(openList)) {}
  bool sendToAll(const text::Phrase& text) override;

 private:
  MessageBoxOperator& boxes_;
  std::function<void()> openList_;
};

}  // namespace ui
