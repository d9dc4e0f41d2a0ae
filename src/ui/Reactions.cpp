#include "ui/Reactions.h"

#include <exception>
#include <optional>

#include "watch/ObservedPort.h"

namespace ui {

Reactions::Reactions(session::Operator& person, std::string errorCaption)
    : operator_(person), errorCaption_(std::move(errorCaption)) {
  renderSoon_.setSingleShot(true);
  renderSoon_.setInterval(0);
  QObject::connect(&renderSoon_, &QTimer::timeout, [this] { render(); });
}

void Reactions::run(const std::function<void()>& reaction) noexcept {
  react(reaction);
  render();
}

void Reactions::runRenderingSoon(const std::function<void()>& reaction) noexcept {
  react(reaction);
  if (!renderSoon_.isActive()) renderSoon_.start();
}

void Reactions::react(const std::function<void()>& reaction) noexcept {
  std::optional<std::string> failure;
  try {
    reaction();
  } catch (const watch::CommandWithheld&) {
    // The operator has just said no to sending it: nothing more to tell.
  } catch (const std::exception& error) {
    failure = error.what();
  } catch (...) {
    // An error that carries no text of its own is shown with an empty one.
    failure = "";
  }
  if (failure) operator_.tell(*failure, errorCaption_);
}

void Reactions::render() {
  // What is rendered now needs no second render later.
  renderSoon_.stop();
  if (render_) render_();
}

}  // namespace ui
