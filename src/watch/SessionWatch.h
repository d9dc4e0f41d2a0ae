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
#include "session/ports/Announcements.h"
#include "watch/ControllerList.h"
#include "watch/IpProgReplyCheck.h"
#include "watch/MonotonicClock.h"
#include "watch/NetworkDoctor.h"
#include "watch/OperationRecord.h"
#include "watch/Question.h"
#include "watch/UniverseTraffic.h"
#include "watch/WriteVerifier.h"

namespace watch {

// Watches the session beside it, changing nothing it does: it hears what the session
// announces, keeps the record of the commands sent and the list of the controllers that
// answered, checks that each write took effect once the controller answers again, runs the
// network doctor over what it has seen, and asks the operator before a command reaches
// several controllers at once.
class SessionWatch final : public session::Announcements {
 public:
  // A controller unheard for this long no longer counts as on the network.
  static constexpr std::chrono::seconds kHeardWithin{60};
  // With no answer this long after an adapter was chosen, the network is called silent:
  // a controller on the chosen network answers the program's polls within a second.
  static constexpr std::chrono::seconds kSilentAfter{6};

  // `arrivalInterface` names the PC's interface the datagram being handled came in on (empty
  // when unknown); it is asked only for a reply, since finding the name costs system calls.
  SessionWatch(const session::MainSession& session, session::AdapterSource& adapters,
               session::Clock& wallClock, MonotonicClock& clock, Question& question,
               std::function<std::string()> arrivalInterface,
               std::chrono::milliseconds replyTimeout = WriteVerifier::kDefaultReplyTimeout);

  // What the session announces.
  void bound(const session::BindOutcome& outcome) override { bind_ = outcome; }
  // What binding the UDP port came to at start-up.
  const session::BindOutcome& bindOutcome() const { return bind_; }
  // A command for a destination that reaches several of the controllers heard in the last
  // minute (a broadcast of any kind, however it was chosen) is put to the operator first;
  // declined, it is recorded as withheld.
  bool aboutToSend(const session::Command& command) override;
  void sent(const session::Command& command) override;
  void notSent(const session::Command& command, const text::Phrase& error) override;
  void readIntoForm(bool done) override;
  void polled(const std::string& destination) override;
  void replyTakenIn(const artnet::PollReply& reply, const std::string& fromIp,
                    const session::Arrival& arrival) override;
  void dmxTakenIn(const std::string& fromIp, std::span<const std::uint8_t> datagram) override;
  void ipProgReplyTakenIn(const std::string& fromIp,
                          std::span<const std::uint8_t> datagram) override;

  // Something the operator did beside the commands, such as loading settings, for the record.
  void note(text::Source kind, text::Phrase text) { add(kind, std::move(text)); }
  // Whether the RGB test and the fader console are sending, as the DMX controls show them
  // after each of the operator's actions: each start and stop is recorded.
  void dmxTests(bool rgbTest, bool console);

  // Time has passed: ends the checks whose controller stayed silent and examines the
  // network again, recording each finding when it first appears.
  void tick(std::optional<int> receiveBufferBytes);

  // Called after each check of a write has ended, with how it ended.
  std::function<void(const CheckEnded&)> onCheckEnded;

  // A controller just told a new address, awaited there until its check ends: the discovery
  // polls that address's network too.
  std::optional<artnet::Ipv4> awaitedAddress() const;
  // A controller that took a new address at the operator's command and answered there, where
  // the commands would miss it (a manual target at its old address, or a network the chosen
  // adapter's broadcasts do not reach): offered, never made, the target.
  const ControllerRow* movedController() const;
  // The offer was taken or turned down.
  void dismissMove() { moved_.reset(); }

  const OperationRecord& record() const { return record_; }
  // Commands that went out since the start.
  std::uint64_t commandsSent() const { return commandsSent_; }
  const std::vector<Finding>& findings() const { return findings_; }
  const ControllerList& controllers() const { return controllers_; }
  // Every universe on the wire, from any sender.
  const UniverseTraffic& universes() const { return universes_; }
  Instant now() { return clock_.now(); }

 private:
  // The controller the main window works on, if it works on one.
  std::optional<ControllerIdentity> shownController() const;
  // Whom `command` is for: the listed node it is addressed to, for the standard commands to
  // another maker's node; the controller the main window works on, for the maker's.
  std::optional<ControllerIdentity> commandTarget(const session::Command& command) const;
  // The command's name, where it went, the controller shown, and the values it sent.
  text::Phrase commandLine(const session::Command& command) const;
  // Controllers gone quiet since the last tick, recorded once each.
  void recordQuiet(Instant now);
  // How many controllers answered within the last minute on the networks `destination`
  // reaches; nothing when it reaches one host only.
  std::optional<std::size_t> controllersReached(const std::string& destination);
  void add(text::Source kind, text::Phrase text);
  bool fromThisPc(const std::string& address) const;

  const session::MainSession& session_;
  session::AdapterSource& adapters_;
  session::Clock& wallClock_;
  MonotonicClock& clock_;
  Question& question_;
  std::function<std::string()> arrivalInterface_;
  WriteVerifier verifier_;
  IpProgReplyCheck ipProgReplies_;
  OperationRecord record_;
  session::BindOutcome bind_;
  ControllerList controllers_;
  UniverseTraffic universes_;
  std::pair<std::string, std::optional<artnet::Ipv4>> lastDmxSender_;
  std::vector<Finding> findings_;
  std::string chosenAdapter_;
  Instant chosenAt_;
  // A controller or node, at an address.
  struct Placed {
    ControllerIdentity who;
    artnet::Ipv4 address;
  };
  std::optional<Placed> awaited_;
  std::optional<Placed> moved_;
  std::uint64_t commandsSent_ = 0;
  std::optional<Instant> lastTick_;
  bool rgbTest_ = false;
  bool console_ = false;
};

}  // namespace watch
