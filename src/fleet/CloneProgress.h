#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "text/Phrase.h"

namespace fleet {

// What a clone has done so far, for its own small window: the controller, how many of its
// commands have gone, and one line per event, the same lines the operation record gets. A clone's
// commands tell their outcome here, not in a message box each.
class CloneProgress {
 public:
  enum class State { Idle, Running, Done, Stopped };

  // A clone onto `controller` (as the record shows it) begins with `commands` commands. It
  // has been made the manual target.
  void begin(const std::string& controller, std::size_t changes, std::size_t commands);
  // Command `index` (0-based), `name`, went; what the window said about it.
  void sent(std::size_t index, text::Source name, const std::vector<text::Phrase>& messages);
  // The clone ended: every command sent and answered, or `why` it stopped early.
  void done();
  void stopped(text::Phrase why);

  State state() const { return state_; }
  const std::string& controller() const { return controller_; }
  std::size_t commands() const { return commands_; }
  std::size_t sentCommands() const { return sent_; }
  const std::vector<text::Phrase>& lines() const { return lines_; }
  // Counts up at every change, so that a window redraws only then.
  std::size_t changes() const { return changes_; }

 private:
  void add(text::Phrase line);

  State state_ = State::Idle;
  std::string controller_;
  std::size_t commands_ = 0;
  std::size_t sent_ = 0;
  std::vector<text::Phrase> lines_;
  std::size_t changes_ = 0;
};

}  // namespace fleet
