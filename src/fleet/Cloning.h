#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "fleet/Profile.h"
#include "session/MainSession.h"

namespace fleet {

// Brings one controller to a profile with the main window's own commands: names and port
// addresses, then work mode, chip and refresh, each only when the controller's reply shows
// it differs; then the SPI output order, the DMX timing and the DHCP switch, which no reply
// shows, whenever the profile has them; last (when the profile carries it) the address.
// Every one of them makes the controller restart, and a restarting controller takes
// nothing in: the next command goes only once the check of the one before has ended with
// an answer.
//
// The DHCP command also carries the web-page switch, which the window only shows as the
// controller last reported it: a clone that sends the DHCP switch first asks the controller
// for both, as the operator does with "读", so that its web page stays as it is.
class Cloning {
 public:
  Cloning(Profile profile, std::span<const std::uint8_t> reply);

  std::size_t commands() const { return steps_.size(); }
  // How many commands have been sent (or tried).
  std::size_t sent() const { return next_; }
  bool finished() const { return next_ == steps_.size(); }
  // Whether the first sendNext() asks the controller for its DHCP and web switches before
  // its command.
  bool asksDhcpFirst() const { return profile_.unreported.has_value(); }
  // The name of command `index` (0-based), as the operation record names it.
  text::Source commandName(std::size_t index) const { return steps_.at(index).name; }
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
  struct Step {
    Handler handler;
    text::Source name;
  };

  Profile profile_;
  std::vector<Step> steps_;
  std::size_t next_ = 0;
  bool stopped_ = false;
};

}  // namespace fleet
