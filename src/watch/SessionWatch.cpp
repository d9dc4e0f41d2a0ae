#include "watch/SessionWatch.h"

#include <algorithm>

#include "artnet/Ipv4.h"
#include "watch/CommandValues.h"
#include "watch/SentCommand.h"
#include "watch/Texts.h"

namespace watch {
namespace {

// A controller as the record's network lines name it: who, and where it answers.
std::string Who(const ControllerIdentity& identity) {
  if (identity.serial.empty()) return identity.shown();
  return identity.shown() + " (" + identity.address + ")";
}

bool NodeCommand(const session::Command& command) {
  return command.kind == session::CommandKind::NodeAddress ||
         command.kind == session::CommandKind::NodeIpProgram;
}

// The controller a command or a read went to, as the record names it; another maker's
// node is a node.
text::Phrase Named(const std::optional<ControllerIdentity>& controller, bool node = false) {
  if (!controller) return texts::kNoController;
  text::Phrase named = node ? texts::kNode : texts::kController;
  named += " ";
  named += controller->shown();
  return named;
}

}  // namespace

SessionWatch::SessionWatch(const session::MainSession& session, session::AdapterSource& adapters,
                           session::Clock& wallClock, MonotonicClock& clock, Question& question,
                           std::function<std::string()> arrivalInterface,
                           std::chrono::milliseconds replyTimeout)
    : session_(session),
      adapters_(adapters),
      wallClock_(wallClock),
      clock_(clock),
      question_(question),
      arrivalInterface_(std::move(arrivalInterface)),
      verifier_(replyTimeout),
      ipProgReplies_(replyTimeout),
      chosenAt_(clock.now()) {}

bool SessionWatch::fromThisPc(const std::string& address) const {
  // A reply heard from one of the PC's own addresses is never a controller standing there.
  const std::vector<std::string> own = session_.panel.Sel_IP.entries();
  return address.starts_with("127.") || std::find(own.begin(), own.end(), address) != own.end();
}

void SessionWatch::add(text::Source kind, text::Phrase text) {
  record_.add(wallClock_.now(), kind, std::move(text));
}

std::optional<ControllerIdentity> SessionWatch::shownController() const {
  const auto& working = session_.workingController();
  if (!session_.state.controllerIdentified || !working) return std::nullopt;
  // The reply image holds the working controller's last reply: no other box's reply
  // replaces it while the window works on one.
  return IdentityOf(session_.pollReplyBuffer.bytes(), working->address.text());
}

std::optional<ControllerIdentity> SessionWatch::commandTarget(
    const session::Command& command) const {
  if (!NodeCommand(command)) return shownController();
  for (const ControllerRow& row : controllers_.rows())
    if (row.identity.address == command.destination &&
        row.identity.bindIndex == command.bindIndex && row.identity.serial.empty())
      return row.identity;
  return std::nullopt;
}

text::Phrase SessionWatch::commandLine(const session::Command& command) const {
  text::Phrase line = ChecksOf(command).name + texts::kTo + command.destination + " (" +
                      Named(commandTarget(command), NodeCommand(command)) + ")";
  if (text::Phrase values = CommandValues(command); !values.empty())
    line += texts::kValuesFollow + std::move(values);
  return line;
}

std::optional<std::size_t> SessionWatch::controllersReached(const std::string& destination) {
  const auto address = artnet::Ipv4::Parse(destination);
  if (!address) return std::nullopt;
  // The networks a destination reaches: all of them for the limited broadcast, an adapter's
  // network for its directed broadcast; otherwise, for an address ending in 255, what the
  // address keeps of its own: 2.255.255.255 reaches 2.x, 192.168.7.255 reaches 192.168.7.x.
  std::optional<artnet::Ipv4> mask;
  if (*address == artnet::kLimitedBroadcast) mask = artnet::Ipv4{};
  for (const session::Adapter& adapter : adapters_.ListAdapters()) {
    const auto own = artnet::Ipv4::Parse(adapter.address);
    const auto ownMask = artnet::Ipv4::Parse(adapter.mask);
    if (!mask && own && ownMask && *address == artnet::DirectedBroadcast(*own, *ownMask))
      mask = ownMask;
  }
  if (!mask && (*address)[3] == 0xFF) {
    std::uint32_t bits = 0xFFFFFFFF;
    for (int octet = 0; octet < 4 && (address->value() >> (8 * octet) & 0xFF) == 0xFF; ++octet)
      bits <<= 8;
    mask = artnet::Ipv4::FromValue(bits);
  }
  if (!mask) return std::nullopt;
  std::size_t reached = 0;
  for (const ControllerRow* row : controllers_.makersHeardWithin(clock_.now(), kHeardWithin)) {
    const auto controller = artnet::Ipv4::Parse(row->identity.address);
    if (controller && artnet::SameNetwork(*controller, *address, *mask)) ++reached;
  }
  return reached;
}

bool SessionWatch::aboutToSend(const session::Command& command) {
  const auto reached = controllersReached(command.destination);
  if (!reached || *reached < 2) return true;
  const SentCommand checks = ChecksOf(command);
  const std::string count = std::to_string(*reached);
  if (question_.sendToAll(text::Phrase(texts::kBroadcastQuestion)
                              .arg(checks.name)
                              .arg(command.destination)
                              .arg(count)))
    return true;
  add(texts::kKindCommand, commandLine(command) + " " + text::Phrase(texts::kWithheld).arg(count));
  return false;
}

void SessionWatch::sent(const session::Command& command) {
  const SentCommand checks = ChecksOf(command);
  add(texts::kKindCommand, commandLine(command));
  ++commandsSent_;
  const auto target = commandTarget(command);
  verifier_.sent(checks, target, clock_.now());
  const bool newAddress = command.kind == session::CommandKind::IpProgram ||
                          command.kind == session::CommandKind::NodeIpProgram;
  if (newAddress && target && (!target->serial.empty() || NodeCommand(command)))
    awaited_ = Placed{*target, command.ip};
  if (command.kind == session::CommandKind::NodeIpProgram)
    ipProgReplies_.sent(command, target ? target->shown() : command.destination, clock_.now());
}

std::optional<artnet::Ipv4> SessionWatch::awaitedAddress() const {
  if (!awaited_) return std::nullopt;
  return awaited_->address;
}

const ControllerRow* SessionWatch::movedController() const {
  if (!moved_) return nullptr;
  // Offered where the commands would miss it: a manual target at another address, or a
  // new address off the chosen adapter's network, which its broadcasts do not reach.
  const bool manualElsewhere =
      session_.panel.handIP_CheckBox.checked &&
      artnet::Ipv4::Parse(session_.state.subnetTargetText) != moved_->address;
  bool offChosenNetwork = false;
  for (const session::Adapter& adapter : adapters_.ListAdapters()) {
    const auto address = artnet::Ipv4::Parse(adapter.address);
    const auto mask = artnet::Ipv4::Parse(adapter.mask);
    if (adapter.address == session_.panel.Sel_IP.text() && address && mask)
      offChosenNetwork = !artnet::SameNetwork(*address, moved_->address, *mask);
  }
  if (!manualElsewhere && !offChosenNetwork) return nullptr;
  for (const ControllerRow& row : controllers_.rows())
    if (row.identity.sameController(moved_->who) && row.identity.address == moved_->address.text())
      return &row;
  return nullptr;
}

void SessionWatch::notSent(const session::Command& command, const text::Phrase& error) {
  add(texts::kKindCommand, commandLine(command) + " " + texts::kSendFailed + error);
}

void SessionWatch::readIntoForm(bool done) {
  if (!done) {
    add(texts::kKindOperation, texts::kReadRefusedLine);
    return;
  }
  add(texts::kKindOperation,
      text::Phrase(texts::kReadFromController).arg(Named(shownController())));
}

void SessionWatch::dmxTests(bool rgbTest, bool console) {
  const auto record = [this](bool& was, bool now, text::Source name) {
    if (was == now) return;
    was = now;
    add(texts::kKindOperation,
        text::Phrase(now ? texts::kTestStarted : texts::kTestStopped).arg(name));
  };
  record(rgbTest_, rgbTest, texts::kRgbTest);
  record(console_, console, texts::kConsoleTest);
}

void SessionWatch::dmxTakenIn(const std::string& fromIp, std::span<const std::uint8_t> datagram) {
  // Nearly always the sender of the last one: read again only when it is another.
  if (fromIp != lastDmxSender_.first) lastDmxSender_ = {fromIp, artnet::Ipv4::Parse(fromIp)};
  if (lastDmxSender_.second) universes_.take(*lastDmxSender_.second, datagram, clock_.now());
}

void SessionWatch::ipProgReplyTakenIn(const std::string& fromIp,
                                      std::span<const std::uint8_t> datagram) {
  if (auto line = ipProgReplies_.replied(fromIp, datagram)) add(texts::kKindCheck, *line);
}

void SessionWatch::polled(const std::string&) {
  verifier_.polled(clock_.now());
}

void SessionWatch::replyTakenIn(const artnet::PollReply& reply, const std::string& fromIp,
                                const session::Arrival&) {
  if (reply.own() || fromThisPc(fromIp)) return;
  const Instant now = clock_.now();
  const ControllerIdentity identity = IdentityOf(reply.bytes(), fromIp);
  const Heard heard = controllers_.heard(
      identity, reply.bytes(), arrivalInterface_ ? arrivalInterface_() : "", now, wallClock_.now());
  if (heard != Heard::Again)
    add(texts::kKindNetwork,
        text::Phrase(heard == Heard::First ? texts::kAppeared : texts::kCameBack)
            .arg(Who(identity)));
  if (awaited_ && identity.sameController(awaited_->who) && fromIp == awaited_->address.text()) {
    // Only the maker's controllers can be the main window's target.
    if (!identity.serial.empty()) moved_ = awaited_;
    awaited_.reset();
  }
  for (const CheckEnded& ended : verifier_.replied(identity, reply.bytes(), now)) {
    add(texts::kKindCheck, ended.line);
    if (onCheckEnded) onCheckEnded(ended);
  }
}

void SessionWatch::recordQuiet(Instant now) {
  // A row turns quiet at a moment of its own; it is recorded at the first tick past it.
  const Instant since = lastTick_.value_or(now);
  lastTick_ = now;
  for (const ControllerRow& row : controllers_.rows()) {
    const Instant turnedQuiet = row.lastSeen + ControllerList::kQuietAfter;
    if (turnedQuiet >= since && turnedQuiet < now)
      add(texts::kKindNetwork, text::Phrase(texts::kWentQuiet).arg(Who(row.identity)));
  }
}

void SessionWatch::tick(std::optional<int> receiveBufferBytes) {
  const Instant now = clock_.now();
  for (const CheckEnded& ended : verifier_.expire(now)) {
    add(texts::kKindCheck, ended.line);
    if (onCheckEnded) onCheckEnded(ended);
  }
  for (text::Phrase& line : ipProgReplies_.expire(now))
    add(texts::kKindCheck, std::move(line));
  if (!verifier_.waiting()) awaited_.reset();

  recordQuiet(now);

  const std::string chosen = session_.panel.Sel_IP.text();
  if (chosen != chosenAdapter_) {
    chosenAdapter_ = chosen;
    chosenAt_ = now;
    if (!chosen.empty()) add(texts::kKindNetwork, text::Phrase(texts::kAdapterChosen).arg(chosen));
  }
  const auto recent = controllers_.makersHeardWithin(now, kHeardWithin);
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
