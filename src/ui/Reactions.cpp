#include "ui/Reactions.h"

#include <exception>
#include <optional>

namespace ui {

Reactions::Reactions(session::Operator& person, std::string errorCaption)
    : operator_(person), errorCaption_(std::move(errorCaption)) {}

void Reactions::run(const std::function<void()>& reaction) noexcept {
  std::optional<std::string> failure;
  try {
    reaction();
  } catch (const std::exception& error) {
    failure = error.what();
  } catch (...) {
    // An error that carries no text of its own is shown with an empty one.
    failure = "";
  }
  if (failure) operator_.tell(*failure, errorCaption_);
  if (render_) render_();
}

}  // namespace ui
