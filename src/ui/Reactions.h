#pragma once

#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>

#include "session/Operator.h"

namespace ui {

// The entry of every event into the session: runs the reaction, shows the text of an
// error that escapes it (the reaction is abandoned, the program goes on) and then lets the
// windows render the models. Exceptions never reach the Qt event loop.
class Reactions {
 public:
  Reactions(session::Operator& person, text::Phrase errorCaption);

  void setRender(std::function<void()> render) { render_ = std::move(render); }
  void run(const std::function<void()>& reaction) noexcept;
  // The reaction to something received from the network. The windows render when the
  // event loop next comes round rather than at once: reactions that arrive in a burst, such
  // as a flood of datagrams, then render once between them instead of once each, since
  // rendering the three windows costs several times what taking in one datagram does. An
  // error that escapes it opens no box: what a stranger sends must not put boxes in front of
  // the operator (a burst of them would pile up). It is counted instead.
  void runReceived(const std::function<void()>& reaction) noexcept;
  // How many received reactions ended in an error.
  std::uint64_t receivedErrors() const { return receivedErrors_; }

 private:
  // The error's text when the reaction ended in one.
  static std::optional<text::Phrase> react(const std::function<void()>& reaction) noexcept;
  void render();

  session::Operator& operator_;
  text::Phrase errorCaption_;
  std::function<void()> render_;
  QTimer renderSoon_;
  std::uint64_t receivedErrors_ = 0;
};

}  // namespace ui
