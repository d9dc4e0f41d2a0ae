#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "watch/ControllerIdentity.h"
#include "watch/MonotonicClock.h"
#include "watch/SentCommand.h"

namespace watch {

// How a check of a write ended: its record line, whether the controller answered, whether
// every setting its reply shows is the one sent, and whose it was (nothing: the commands went
// to whichever controller would answer).
struct CheckEnded {
  text::Phrase line;
  bool answered = false;
  bool tookEffect = false;
  std::optional<ControllerIdentity> target;
};

// Checks that the commands which make a controller restart took effect: once the
// controller answers again, each setting its reply carries is compared with what was sent.
// Commands sent to one controller before it answered are checked together, against the
// reply that follows the last of them, so a later command's value is the one expected.
class WriteVerifier {
 public:
  static constexpr std::chrono::seconds kDefaultReplyTimeout{15};
  // A reply this soon after a command may have left the controller before the command
  // reached it: it decides nothing. The controllers take seconds to restart.
  static constexpr std::chrono::milliseconds kRestartGrace{1000};

  explicit WriteVerifier(std::chrono::milliseconds replyTimeout = kDefaultReplyTimeout)
      : replyTimeout_(replyTimeout) {}

  // `command` went out at `now`, meant for `target` (nothing: for whichever controller
  // answers first, as when none had been identified).
  void sent(const SentCommand& command, const std::optional<ControllerIdentity>& target,
            Instant now);
  // An ArtPoll went out at `now`. Only a controller asked after its restart can be expected
  // to answer: the program does not poll while DMX keeps the link busy.
  void polled(Instant now);
  // An ArtPollReply of a controller arrived. Returns the checks it ends; the controller
  // answered each of them.
  std::vector<CheckEnded> replied(const ControllerIdentity& from,
                                  std::span<const std::uint8_t> reply, Instant now);
  // Returns the checks whose controller stayed silent too long, or was never asked to answer
  // in that time.
  std::vector<CheckEnded> expire(Instant now);

  bool waiting() const { return !pending_.empty(); }

 private:
  struct Pending {
    std::optional<ControllerIdentity> target;
    std::vector<text::Source> commands;
    std::vector<ReplyCheck> checks;
    std::vector<text::Source> notVerifiable;
    Instant lastSent;
    // A poll went out after the last command's restart began.
    bool polled = false;
  };

  text::Phrase heading(const Pending& pending) const;
  CheckEnded verdict(const Pending& pending, const ControllerIdentity& from,
                     std::span<const std::uint8_t> reply) const;

  std::chrono::milliseconds replyTimeout_;
  std::vector<Pending> pending_;
};

}  // namespace watch
