#pragma once

#include <functional>
#include <string>

#include "watch/ObservedPort.h"

namespace ui {

// The question before a command goes to several controllers at once, as a modal box with
// "是", "否" (the default, also for Esc and the close box) and "从控制器列表选择", which
// sends nothing and opens the controller list instead.
class QuestionBox final : public watch::Question {
 public:
  explicit QuestionBox(std::function<void()> openList) : openList_(std::move(openList)) {}
  bool sendToAll(const std::string& text) override;

 private:
  std::function<void()> openList_;
};

}  // namespace ui
