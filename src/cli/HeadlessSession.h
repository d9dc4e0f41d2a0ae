#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/LiveNetwork.h"
#include "session/Clock.h"
#include "session/MainSession.h"
#include "watch/Discovery.h"
#include "watch/MonotonicClock.h"
#include "watch/SessionWatch.h"

namespace cli {

// The program's session and the watch beside it on the PC's network, without a window: the
// same endpoint on port 6454, the same polls, the same list of the nodes that answer and
// the same checks. What the session would tell the operator in a box goes to `person`; a
// command that would reach several controllers at once is put to `question`.
class HeadlessSession {
 public:
  HeadlessSession(session::Operator& person, watch::Question& question);
  HeadlessSession(const HeadlessSession&) = delete;
  HeadlessSession& operator=(const HeadlessSession&) = delete;

  // Binds, finds the adapters and picks one as the window does at its start, then `adapter`
  // when it is given: false when the PC has no adapter with that address. Tells `person`
  // what start-up could not do, as the window does once it is shown.
  bool start(const std::optional<std::string>& adapter);
  // The adapters the PC offers, by address.
  std::vector<std::string> adapters() const { return session_.panel.Sel_IP.entries(); }
  // Whether the program holds port 6454: without it no answer reaches it.
  bool holdsPort() const { return watch_.bindOutcome().bound; }

  // Runs the event loop for `span`: datagrams are taken in, and the chosen adapter's
  // network is polled as the program polls it.
  void runFor(std::chrono::milliseconds span);
  // Runs the event loop until `done` says so (asked after each event and each tick), or
  // for `limit` at most.
  void runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit);

  const watch::SessionWatch& watch() const { return watch_; }
  // The session, for commands sent as the window's controls send them.
  session::MainSession& session() { return session_; }
  // Called after each check of a write has ended, once the datagram that ended it has been
  // handled. Nothing: no longer.
  void onCheckEnded(std::function<void(const watch::CheckEnded&)> handler);

 private:
  void tick();

  app::LiveNetwork network_;
  session::SystemClock clock_;
  watch::SteadyClock monotonic_;
  session::MainSession session_;
  watch::SessionWatch watch_;
  watch::Discovery discovery_;
  // While runUntil runs: ends its loop when it is done.
  std::function<void()> checkDone_;
};

}  // namespace cli
