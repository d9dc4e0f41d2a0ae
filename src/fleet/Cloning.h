#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "fleet/Profile.h"
#include "session/MainSession.h"

namespace fleet {

// Brings one controller to a profile with the main window's own commands: names and port
// addresses, then work mode, chip and refresh, then (when the profile carries it) the
// address, each only when the controller's reply shows it differs. Every one of them makes
// the controller restart, and a restarting controller takes nothing in: the next command
// goes only once the check of the one before has ended with an answer.
class Cloning {
 public:
  Cloning(Profile profile, std::span<const std::uint8_t> reply);

  std::size_t commands() const { return steps_.size(); }
  bool finished() const { return next_ == steps_.size(); }
  // Puts the profile into the main window's controls and runs the next command's handler.
  // The handler may throw, as when the operator withholds it: the step counts as taken.
  void sendNext(session::MainSession& session);
  // The check of the last command sent has ended. True when the next command is due. A
  // controller that stayed silent ends the cloning before its last command: stopped() then
  // says so, and nothing more is sent.
  bool afterCheck(bool answered);
  bool stopped() const { return stopped_; }

 private:
  using Handler = void (session::MainSession::*)();

  Profile profile_;
  std::vector<Handler> steps_;
  std::size_t next_ = 0;
  bool stopped_ = false;
};

}  // namespace fleet
