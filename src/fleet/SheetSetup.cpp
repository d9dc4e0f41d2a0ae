/*
 * Sets up the plan's boxes as a state machine driven from outside. sendNext sends until a command
 * awaits its check, and the caller passes each ended check to afterCheck. A true result from
 * afterCheck means sendNext is due again. next_ indexes boxes_, cloning_ holds the running
 * controller's Cloning, and awaitingCheck_ blocks sendNext until afterCheck clears it. Every
 * progress line goes through say, which counts changes_ and forwards to report_.
 */
#include "fleet/SheetSetup.h"

#include <algorithm>

#include "fleet/Texts.h"
#include "watch/ControllerTargeting.h"
#include "watch/Texts.h"

namespace fleet {
namespace {

// Any result but Waiting or Running counts as finished.
bool Finished(SheetSetup::Result result) {
  return result != SheetSetup::Result::Waiting && result != SheetSetup::Result::Running;
}

std::string Number(std::size_t value) {
  return std::to_string(value);
}

}  // namespace

text::Phrase ResultText(SheetSetup::Result result) {
  switch (result) {
    case SheetSetup::Result::Waiting:
      return texts::kResultWaiting;
    case SheetSetup::Result::Running:
      return texts::kResultRunning;
    case SheetSetup::Result::TookEffect:
      return texts::kResultTookEffect;
    case SheetSetup::Result::DidNotTake:
      return texts::kResultDidNotTake;
    case SheetSetup::Result::Silent:
      return texts::kResultSilent;
    case SheetSetup::Result::NotSent:
      return texts::kResultNotSent;
    case SheetSetup::Result::Refused:
      return texts::kResultRefused;
    case SheetSetup::Result::Unchanged:
      return texts::kResultUnchanged;
  }
  // Reached only for a value outside the enum.
  return texts::kResultWaiting;
}

SheetSetup::SheetSetup(SheetPlan plan, std::function<void(const text::Phrase&)> report)
    : plan_(std::move(plan)), report_(std::move(report)) {
  // Each Box points into plan_.boxes, which is never resized afterwards; the deleted copy keeps
  // these pointers from ending up in another object.
  for (const BoxPlan& box : plan_.boxes)
    boxes_.push_back({&box, Result::Waiting, {}});
}

std::size_t SheetSetup::finished() const {
  return static_cast<std::size_t>(std::count_if(
      boxes_.begin(), boxes_.end(), [](const Box& box) { return Finished(box.result); }));
}

// Finished boxes other than TookEffect and Unchanged: refused, silent, not sent or not taken.
std::vector<const SheetSetup::Box*> SheetSetup::failed() const {
  std::vector<const Box*> failed;
  for (const Box& box : boxes_)
    if (Finished(box.result) && box.result != Result::TookEffect && box.result != Result::Unchanged)
      failed.push_back(&box);
  return failed;
}

SheetSetup::Box* SheetSetup::current() {
  // Null once next_ has run past the last box.
  return next_ < boxes_.size() ? &boxes_[next_] : nullptr;
}

void SheetSetup::say(text::Phrase line) {
  // Counts every line, even with no report_ to take it.
  ++changes_;
  if (report_) report_(line);
}

void SheetSetup::finish(Box& box, Result result) {
  box.result = result;
  text::Phrase outcome = ResultText(result);
  // The plan's reason is appended only for Refused.
  if (result == Result::Refused && box.plan->refusal)
    outcome += watch::texts::kCauseActionSeparator + *box.plan->refusal;
  say(text::Phrase(texts::kSheetBoxEnded).arg(BoxShown(*box.plan)).arg(outcome));
}

void SheetSetup::sendNext(session::MainSession& session, const watch::SessionWatch& watch) {
  // A check that runs decides what goes next.
  if (state_ == State::Done || state_ == State::Stopping || awaitingCheck_) return;
  // The begin line comes only on the first call, and the resume line only after Stopped. Stopping
  // has returned above, so a stop not yet in effect cannot be resumed.
  if (state_ == State::Ready) say(text::Phrase(texts::kSheetBegins).arg(Number(boxes_.size())));
  if (state_ == State::Stopped) say(texts::kSheetResumed);
  state_ = State::Running;
  try {
    for (; next_ < boxes_.size(); ++next_) {
      Box& box = boxes_[next_];
      // A box still Running here is a controller whose last check passed with commands left, or
      // one resumed after a stop. Its next command goes, and if none goes the box ends NotSent.
      if (box.result == Result::Running) {
        if ((awaitingCheck_ = continueBox(session, watch))) return;
        cloning_.reset();
        finish(box, Result::NotSent);
      } else if (box.plan->refusal) {
        finish(box, Result::Refused);
      } else if (box.plan->changes.empty()) {
        finish(box, Result::Unchanged);
      } else if ((awaitingCheck_ = begin(box, session, watch))) {
        return;
      } else {
        finish(box, Result::NotSent);
      }
    }
  } catch (...) {
    // A command that threw left its box in a state nobody checked: the set-up stops there.
    if (Box* box = current()) finish(*box, Result::NotSent);
    cloning_.reset();
    ++next_;
    state_ = State::Stopped;
    throw;
  }
  // Reached only when the loop runs off the end. Example: 5 boxes with 1 failed reports 5, 4, 1.
  state_ = State::Done;
  say(text::Phrase(texts::kSheetDone)
          .arg(Number(boxes_.size()))
          .arg(Number(boxes_.size() - failed().size()))
          .arg(Number(failed().size())));
}

bool SheetSetup::begin(Box& box, session::MainSession& session, const watch::SessionWatch& watch) {
  box.result = Result::Running;
  say(text::Phrase(texts::kSheetBox)
          .arg(Number(next_ + 1))
          .arg(Number(boxes_.size()))
          .arg(BoxShown(*box.plan))
          .arg(Number(box.plan->changes.size())));
  if (box.plan->node) {
    // Rebuilt from the planned settings; if they are refused now, false ends the box NotSent.
    const auto commands = watch::NodeCommandsFor(box.plan->box, *box.plan->node);
    const auto* toSend = std::get_if<std::vector<session::Command>>(&commands);
    if (!toSend) return false;
    const std::uint64_t before = watch.commandsSent();
    watch::SendNodeCommands(session, *toSend);
    // ArtAddress and ArtIpProg are checked together, by the reply that follows them.
    for (const session::Command& command : *toSend)
      say(text::Phrase(texts::kSheetCommand)
              .arg(command.kind == session::CommandKind::NodeAddress ? watch::texts::kNodeAddress
                                                                     : watch::texts::kNodeIpProgram)
              .arg(command.destination));
    // True only if the sent count rose, that is, at least one command went.
    return watch.commandsSent() > before;
  }
  if (!box.plan->profile) return false;
  // The clone starts from the profile and the reply, and its first command goes through
  // continueBox.
  cloning_ = std::make_unique<Cloning>(*box.plan->profile, box.plan->box.reply);
  return continueBox(session, watch);
}

bool SheetSetup::continueBox(session::MainSession& session, const watch::SessionWatch& watch) {
  // False for a node box (no clone) or a clone with nothing left.
  if (!cloning_ || cloning_->finished()) return false;
  // Made the target before each command: the operator may have chosen another controller
  // while the last one was checked, or while the set-up was stopped.
  watch::TargetController(session, boxes_[next_].plan->box);
  const std::uint64_t before = watch.commandsSent();
  // Taken before sending, so the logged name is that of the command just sent.
  const std::size_t index = cloning_->sent();
  cloning_->sendNext(session);
  if (watch.commandsSent() == before) return false;
  say(text::Phrase(texts::kSheetCommand)
          .arg(cloning_->commandName(index))
          .arg(session.state.subnetTargetText));
  return true;
}

bool SheetSetup::afterCheck(const watch::CheckEnded& ended) {
  // Checks count only while running or stopping, and only for a box awaiting one.
  if (state_ != State::Running && state_ != State::Stopping) return false;
  Box* box = current();
  if (!awaitingCheck_ || !box || box->result != Result::Running) return false;
  // A check of a command the operator sent meanwhile to another controller is not this box's.
  if (ended.target && !ended.target->sameController(box->plan->box.identity)) return false;
  awaitingCheck_ = false;
  // A check that did not take is recorded, but the box goes on with its remaining commands and
  // ends DidNotTake.
  if (!ended.answered || !ended.tookEffect) box->faults.push_back(ended.line);
  if (!ended.answered) {
    cloning_.reset();
    finish(*box, Result::Silent);
    ++next_;
  } else if (!cloning_ || cloning_->finished()) {
    cloning_.reset();
    finish(*box, box->faults.empty() ? Result::TookEffect : Result::DidNotTake);
    ++next_;
  }
  // The stop takes effect only after this check's bookkeeping, and false keeps the caller from
  // sending.
  if (state_ == State::Stopping) {
    state_ = State::Stopped;
    say(text::Phrase(texts::kSheetStopped).arg(Number(finished())).arg(Number(boxes_.size())));
    return false;
  }
  // True whether the same controller has more commands or the next box is due.
  return true;
}

void SheetSetup::stop() {
  // Only a running set-up can be stopped; in any other state this does nothing.
  if (state_ == State::Running) state_ = State::Stopping;
}

}  // namespace fleet
