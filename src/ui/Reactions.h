#pragma once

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

 private:
  session::Operator& operator_;
  std::string errorCaption_;
  std::function<void()> render_;
};

}  // namespace ui
