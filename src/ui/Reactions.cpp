#include "ui/Reactions.h"

#include <exception>

#include "text/PhraseError.h"

namespace ui {

Reactions::Reactions(session::Operator& person, text::Phrase errorCaption)
    : operator_(person), errorCaption_(std::move(errorCaption)) {
  renderSoon_.setSingleShot(true);
  renderSoon_.setInterval(0);
  QObject::connect(&renderSoon_, &QTimer::timeout, [this] { render(); });
}

void Reactions::run(const std::function<void()>& reaction) noexcept {
  if (const auto failure = react(reaction)) operator_.tell(*failure, errorCaption_);
  render();
}

void Reactions::runReceived(const std::function<void()>& reaction) noexcept {
  if (react(reaction)) ++receivedErrors_;
  if (!renderSoon_.isActive()) renderSoon_.start();
}

std::optional<text::Phrase> Reactions::react(const std::function<void()>& reaction) noexcept {
  try {
    reaction();
  } catch (const std::exception& error) {
    return text::PhraseOf(error);
  } catch (...) {
    // An error that carries no text of its own is shown with an empty one.
    return text::Phrase();
  }
  return std::nullopt;
}

void Reactions::render() {
  // What is rendered now needs no second render later.
  renderSoon_.stop();
  if (render_) render_();
}

}  // namespace ui
