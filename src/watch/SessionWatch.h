#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "session/Clock.h"
#include "session/MainSession.h"
#include "session/ports/AdapterSource.h"
#include "watch/ControllerList.h"
#include "watch/MonotonicClock.h"
#include "watch/NetworkDoctor.h"
#include "watch/OperationRecord.h"
#include "watch/WriteVerifier.h"

namespace watch {

// Watches the session's traffic beside it, changing nothing it does: it keeps the record
// of the commands sent and the list of the controllers that answered, checks that each
// write took effect once the controller answers again, runs the network doctor over what
// it has seen, and tells when a command is about to reach several controllers at once.
class SessionWatch {
 public:
  // A controller unheard for this long no longer counts as on the network.
  static constexpr std::chrono::seconds kHeardWithin{60};
  // With no answer this long after an adapter was chosen, the network is called silent:
  // a controller on the chosen network answers the session's polls within a second.
  static constexpr std::chrono::seconds kSilentAfter{6};

  SessionWatch(const session::MainSession& session, session::AdapterSource& adapters,
               session::Clock& wallClock, MonotonicClock& clock,
               std::chrono::milliseconds replyTimeout = WriteVerifier::kDefaultReplyTimeout);

  // What binding the endpoint's port came to.
  void bound(const session::BindOutcome& outcome) { bind_ = outcome; }
  // A command went out to `destination`; or it could not, for `error`.
  void sent(const std::string& destination, const SentCommand& command);
  void sendFailed(const std::string& destination, const SentCommand& command,
                  const std::string& error);
  // When `command` is on its way to the broadcast address `destination` while several
  // controllers answer there and no manual target is set: the question to put to the
  // operator before it goes. Nothing otherwise.
  std::optional<std::string> broadcastQuestion(const std::string& destination,
                                               const SentCommand& command);
  // The operator said no to that question: the command was not sent.
  void withheld(const std::string& destination, const SentCommand& command);

  // The program sent an ArtPoll.
  void polled();

  // A datagram came in from `fromIp`. `arrivalInterface` tells the PC's interface it came in
  // on (empty when unknown); it is asked only for a controller's reply, since finding the
  // name costs system calls and DMX arrives by the thousand.
  void received(const std::string& fromIp, std::span<const std::uint8_t> datagram,
                const std::function<std::string()>& arrivalInterface);
  // Something the operator did beside the commands, such as loading settings, for the record.
  void note(std::string_view kind, std::string text) { add(kind, std::move(text)); }

  // Time has passed: ends the checks whose controller stayed silent and examines the
  // network again, recording each finding when it first appears.
  void tick(std::optional<int> receiveBufferBytes);

  // Called after each check of a write has ended: `answered` is false when the controller
  // stayed silent.
  std::function<void(bool answered)> onCheckEnded;

  const OperationRecord& record() const { return record_; }
  const std::vector<Finding>& findings() const { return findings_; }
  const ControllerList& controllers() const { return controllers_; }
  Instant now() { return clock_.now(); }

 private:
  // The controller the main window shows, if it shows one.
  std::optional<ControllerIdentity> shownController() const;
  std::string commandLine(std::string_view name, const std::string& destination) const;
  // How many controllers answered within the last minute on the network `destination`
  // broadcasts to; nothing when it is not a broadcast address.
  std::optional<std::size_t> controllersReached(const std::string& destination);
  void add(std::string_view kind, std::string text);
  bool fromThisPc(const std::string& address) const;

  const session::MainSession& session_;
  session::AdapterSource& adapters_;
  session::Clock& wallClock_;
  MonotonicClock& clock_;
  WriteVerifier verifier_;
  OperationRecord record_;
  session::BindOutcome bind_;
  ControllerList controllers_;
  std::vector<Finding> findings_;
  std::string chosenAdapter_;
  Instant chosenAt_;
};

}  // namespace watch
