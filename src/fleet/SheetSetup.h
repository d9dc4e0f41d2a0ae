#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "fleet/Cloning.h"
#include "fleet/SheetPlan.h"
#include "session/MainSession.h"
#include "watch/SessionWatch.h"

namespace fleet {

// Sets up the boxes of a sheet's plan one at a time. Each of the maker's controllers is
// made the main window's target, at its own address, and brought to its settings with the
// window's own commands (as a clone does); each node of another maker gets its ArtAddress
// and ArtIpProg, at its own address. Every command that makes a box restart goes only once
// the check of the one before has ended, and the next box only once the last check of the
// box before has. A box that stays silent is left with what it took so far; the set-up goes
// on with the next. It can be stopped after the check that runs and resumed where it stopped.
class SheetSetup {
 public:
  // How one box of the plan came out.
  enum class Result {
    Waiting,     // not begun
    Running,     // its commands are going
    TookEffect,  // every check found what was sent
    DidNotTake,  // it answered, showing a setting other than the one sent
    Silent,      // it stopped answering; what followed was not sent
    NotSent,     // a command did not go (withheld, or the network refused it)
    Refused,     // the plan says why it cannot take the row
    Unchanged,   // it already has every setting of its row
  };
  struct Box {
    const BoxPlan* plan;
    Result result = Result::Waiting;
    // The record lines of the checks that found something other than what was sent, or of
    // the silence.
    std::vector<text::Phrase> faults;
  };
  enum class State { Ready, Running, Stopping, Stopped, Done };

  // `report` takes each progress line as it happens, for the record and the terminal.
  SheetSetup(SheetPlan plan, std::function<void(const text::Phrase&)> report);
  SheetSetup(const SheetSetup&) = delete;
  SheetSetup& operator=(const SheetSetup&) = delete;

  // Begins, or resumes after a stop: sends the next command due, moving on past the boxes
  // that need none or whose command does not go. `watch` tells whether a command went.
  void sendNext(session::MainSession& session, const watch::SessionWatch& watch);
  // A check has ended. True when the next command is due now.
  bool afterCheck(const watch::CheckEnded& ended);
  // Stops after the check that runs now; nothing more is sent until resumed.
  void stop();

  State state() const { return state_; }
  const SheetPlan& plan() const { return plan_; }
  const std::vector<Box>& boxes() const { return boxes_; }
  // How many boxes are finished, whatever their result.
  std::size_t finished() const;
  // The boxes whose settings are not all as the sheet asks: refused, silent, not sent or
  // not taken.
  std::vector<const Box*> failed() const;
  // Counts up at every change, so that a window redraws only then.
  std::size_t changes() const { return changes_; }

 private:
  // Sends `box`'s first command (both commands, for a node); false when none went.
  bool begin(Box& box, session::MainSession& session, const watch::SessionWatch& watch);
  // Sends the running controller's next command; false when it did not go.
  bool continueBox(session::MainSession& session, const watch::SessionWatch& watch);
  void finish(Box& box, Result result);
  void say(text::Phrase line);
  Box* current();

  SheetPlan plan_;
  std::function<void(const text::Phrase&)> report_;
  std::vector<Box> boxes_;
  // The box whose commands go now, or go next after a stop.
  std::size_t next_ = 0;
  std::unique_ptr<Cloning> cloning_;
  // A command went and its check has not ended yet.
  bool awaitingCheck_ = false;
  State state_ = State::Ready;
  std::size_t changes_ = 0;
};

// The name of a result, as a report line says it.
text::Phrase ResultText(SheetSetup::Result result);

}  // namespace fleet
