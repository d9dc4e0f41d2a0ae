#include "watch/SessionWatch.h"

#include <algorithm>

#include "artnet/ArtNetHeader.h"
#include "watch/Texts.h"

namespace watch {

SessionWatch::SessionWatch(const session::MainSession& session, session::AdapterSource& adapters,
                           session::Clock& wallClock, MonotonicClock& clock,
                           std::chrono::milliseconds replyTimeout)
    : session_(session),
      adapters_(adapters),
      wallClock_(wallClock),
      clock_(clock),
      verifier_(replyTimeout),
      chosenAt_(clock.now()) {}

void SessionWatch::add(std::string_view kind, std::string text) {
  record_.add(wallClock_.now(), kind, std::move(text));
}

std::optional<ControllerIdentity> SessionWatch::shownController() const {
  if (!session_.state.controllerIdentified) return std::nullopt;
  ControllerIdentity identity =
      IdentityOf(session_.pollReplyBuffer.bytes(), session_.state.targetIpText);
  // The last sender may have been a DMX source; the reply's own sender is the controller.
  if (const auto known = heard_.find(identity.serial);
      !identity.serial.empty() && known != heard_.end())
    identity.address = known->second.controller.identity.address;
  return identity;
}

std::string SessionWatch::commandLine(std::string_view name, const std::string& destination) const {
  const auto controller = shownController();
  return std::string(name) + std::string(texts::kTo) + destination + " (" +
         (controller ? std::string(texts::kController) + " " + controller->shown()
                     : std::string(texts::kNoController)) +
         ")";
}

void SessionWatch::sent(const std::string& destination, std::span<const std::uint8_t> datagram) {
  const auto command = ReadSentCommand(datagram);
  if (!command) return;
  add(texts::kKindCommand, commandLine(command->name, destination));
  verifier_.sent(*command, shownController(), clock_.now());
}

void SessionWatch::sendFailed(const std::string& destination,
                              std::span<const std::uint8_t> datagram, const std::string& error) {
  const auto command = ReadSentCommand(datagram);
  if (!command) return;
  add(texts::kKindCommand,
      commandLine(command->name, destination) + " " + std::string(texts::kSendFailed) + error);
}

void SessionWatch::received(const std::string& fromIp, std::span<const std::uint8_t> datagram,
                            const std::function<std::string()>& arrivalInterface) {
  if (artnet::ReadOpCode(datagram) != artnet::OpPollReply || !artnet::HasArtNetId(datagram) ||
      IsOwnPollReply(datagram))
    return;
  const Instant now = clock_.now();
  ControllerIdentity identity = IdentityOf(datagram, fromIp);
  const std::string key = identity.serial.empty() ? identity.address : identity.serial;
  heard_.insert_or_assign(key, Heard{{identity, arrivalInterface()}, now});
  for (std::string& line : verifier_.replied(identity, datagram, now))
    add(texts::kKindCheck, std::move(line));
}

void SessionWatch::tick(std::optional<int> receiveBufferBytes) {
  const Instant now = clock_.now();
  for (std::string& line : verifier_.expire(now))
    add(texts::kKindCheck, std::move(line));

  const std::string chosen = session_.panel.Sel_IP.text();
  if (chosen != chosenAdapter_) {
    chosenAdapter_ = chosen;
    chosenAt_ = now;
  }
  std::erase_if(heard_,
                [&](const auto& entry) { return now - entry.second.lastSeen > kHeardWithin; });
  NetworkFacts facts{adapters_.ListAdapters(),
                     chosen,
                     {},
                     bind_,
                     receiveBufferBytes,
                     heard_.empty() && now - chosenAt_ >= kSilentAfter};
  for (const auto& [key, heard] : heard_)
    facts.controllers.push_back(heard.controller);

  std::vector<Finding> findings = Diagnose(facts);
  for (const Finding& finding : findings) {
    if (std::find(findings_.begin(), findings_.end(), finding) == findings_.end())
      add(texts::kKindFinding, finding.text());
  }
  findings_ = std::move(findings);
}

}  // namespace watch
