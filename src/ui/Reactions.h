#pragma once

#include <QTimer>
#include <functional>
#include <string>

#include "session/Operator.h"

namespace ui {

// The entry of every event into the session: runs the reaction, shows the text of an
// error that escapes it (the reaction is abandoned, the program goes on) and then lets the
// windows render the models. Exceptions never reach the Qt event loop.
class Reactions {
 public:
  Reactions(session::Operator& person, std::string errorCaption);

  void setRender(std::function<void()> render) { render_ = std::move(render); }
  void run(const std::function<void()>& reaction) noexcept;
  // As run, but the windows render when the event loop next comes round rather than at
  // once. Reactions that arrive in a burst, such as a flood of datagrams, then render once
  // between them instead of once each: rendering the three windows costs several times
  // what taking in one datagram does.
  void runRenderingSoon(const std::function<void()>& reaction) noexcept;

 private:
  void react(const std::function<void()>& reaction) noexcept;
  void render();

  session::Operator& operator_;
  std::string errorCaption_;
  std::function<void()> render_;
  QTimer renderSoon_;
};

}  // namespace ui
