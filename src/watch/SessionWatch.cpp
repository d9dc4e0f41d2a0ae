#include "watch/SessionWatch.h"

#include <algorithm>

#include "artnet/ArtNetHeader.h"
#include "artnet/Ipv4.h"
#include "watch/Language.h"
#include "watch/TextFill.h"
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

bool SessionWatch::fromThisPc(const std::string& address) const {
  // The session answers other pollers with the last controller's reply, and a poll of its
  // own that comes back after the adapter changed counts as another's: that answer, heard
  // from our own address, would pass for the controller standing at the PC's address.
  const auto& own = session_.panel.Sel_IP.items;
  return address.starts_with("127.") || std::find(own.begin(), own.end(), address) != own.end();
}

void SessionWatch::add(std::string_view kind, std::string text) {
  record_.add(wallClock_.now(), Say(kind), std::move(text));
}

std::optional<ControllerIdentity> SessionWatch::shownController() const {
  if (!session_.state.controllerIdentified) return std::nullopt;
  ControllerIdentity identity =
      IdentityOf(session_.pollReplyBuffer.bytes(), session_.state.targetIpText);
  // The last sender may have been a DMX source; the reply's own sender is the controller.
  for (const ControllerRow& row : controllers_.rows())
    if (!identity.serial.empty() && row.identity.serial == identity.serial)
      identity.address = row.identity.address;
  return identity;
}

std::string SessionWatch::commandLine(std::string_view name, const std::string& destination) const {
  const auto controller = shownController();
  return Say(name) + Say(texts::kTo) + destination + " (" +
         (controller ? Say(texts::kController) + " " + controller->shown()
                     : Say(texts::kNoController)) +
         ")";
}

void SessionWatch::sent(const std::string& destination, const SentCommand& command) {
  add(texts::kKindCommand, commandLine(command.name, destination));
  verifier_.sent(command, shownController(), clock_.now());
}

void SessionWatch::sendFailed(const std::string& destination, const SentCommand& command,
                              const std::string& error) {
  add(texts::kKindCommand,
      commandLine(command.name, destination) + " " + Say(texts::kSendFailed) + error);
}

std::optional<std::size_t> SessionWatch::controllersReached(const std::string& destination) {
  const auto address = artnet::Ipv4::Parse(destination);
  if (!address || (*address)[3] != 0xFF) return std::nullopt;
  // The network is what the address keeps of its own: 192.168.1.255 reaches 192.168.1.x,
  // 2.255.255.255 reaches 2.x, 255.255.255.255 every network on the cable.
  std::uint32_t mask = 0xFFFFFFFF;
  for (int octet = 0; octet < 4 && (address->value() >> (8 * octet) & 0xFF) == 0xFF; ++octet)
    mask <<= 8;
  std::size_t reached = 0;
  for (const ControllerRow* row : controllers_.heardWithin(clock_.now(), kHeardWithin)) {
    const auto controller = artnet::Ipv4::Parse(row->identity.address);
    if (controller && artnet::SameNetwork(*controller, *address, artnet::Ipv4::FromValue(mask)))
      ++reached;
  }
  return reached;
}

std::optional<std::string> SessionWatch::broadcastQuestion(const std::string& destination,
                                                           const SentCommand& command) {
  if (session_.panel.handIP_CheckBox.checked) return std::nullopt;
  const auto reached = controllersReached(destination);
  if (!reached || *reached < 2) return std::nullopt;
  return Fill(Say(texts::kBroadcastQuestion),
              {Say(command.name), destination, std::to_string(*reached)});
}

void SessionWatch::withheld(const std::string& destination, const SentCommand& command) {
  add(texts::kKindCommand, commandLine(command.name, destination) + " " +
                               Fill(Say(texts::kWithheld),
                                    {std::to_string(controllersReached(destination).value_or(0))}));
}

void SessionWatch::polled() {
  verifier_.polled(clock_.now());
}

void SessionWatch::received(const std::string& fromIp, std::span<const std::uint8_t> datagram,
                            const std::function<std::string()>& arrivalInterface) {
  if (artnet::ReadOpCode(datagram) != artnet::OpPollReply || !artnet::HasArtNetId(datagram) ||
      IsOwnPollReply(datagram) || fromThisPc(fromIp))
    return;
  const Instant now = clock_.now();
  const ControllerIdentity identity = IdentityOf(datagram, fromIp);
  controllers_.heard(identity, datagram, arrivalInterface(), now, wallClock_.now());
  for (std::string& line : verifier_.replied(identity, datagram, now)) {
    add(texts::kKindCheck, std::move(line));
    if (onCheckEnded) onCheckEnded(true);
  }
}

void SessionWatch::tick(std::optional<int> receiveBufferBytes) {
  const Instant now = clock_.now();
  for (std::string& line : verifier_.expire(now)) {
    add(texts::kKindCheck, std::move(line));
    if (onCheckEnded) onCheckEnded(false);
  }

  const std::string chosen = session_.panel.Sel_IP.text();
  if (chosen != chosenAdapter_) {
    chosenAdapter_ = chosen;
    chosenAt_ = now;
  }
  const auto recent = controllers_.heardWithin(now, kHeardWithin);
  NetworkFacts facts{adapters_.ListAdapters(),
                     chosen,
                     {},
                     bind_,
                     receiveBufferBytes,
                     recent.empty() && now - chosenAt_ >= kSilentAfter};
  for (const ControllerRow* row : recent)
    facts.controllers.push_back({row->identity, row->arrivalInterface});

  std::vector<Finding> findings = Diagnose(facts);
  for (const Finding& finding : findings) {
    if (std::find(findings_.begin(), findings_.end(), finding) == findings_.end())
      add(texts::kKindFinding, finding.text());
  }
  findings_ = std::move(findings);
}

}  // namespace watch
