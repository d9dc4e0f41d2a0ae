#include "sim/Node.h"

#include <algorithm>
#include <utility>

#include "artnet/ArtNetHeader.h"
#include "artnet/DmxPacket.h"

namespace sim {
namespace {

constexpr std::size_t kArtPollSize = 14;
// Packets that carry a protocol version are taken from version 14 on.
constexpr int kLowestProtocolVersion = 14;

bool KnownProtocolVersion(std::span<const std::uint8_t> datagram) {
  if (datagram.size() < artnet::header::ProtVerLo.end()) return false;
  const int version =
      datagram[artnet::header::ProtVerHi.offset] << 8 | datagram[artnet::header::ProtVerLo.offset];
  return version >= kLowestProtocolVersion;
}

bool HasOutput(PortDirection direction) {
  return direction != PortDirection::Input;
}

NodeState SwitchedOn(const NodeOptions& options) {
  NodeState state;
  state.ip = options.ip;
  state.mask = options.mask;
  state.gateway = options.gateway;
  state.shortName = options.shortName.substr(0, kNodeShortNameLength);
  state.longName = options.longName.substr(0, kNodeLongNameLength);
  for (std::size_t port = 0; port < options.ports.size(); ++port) {
    const artnet::PortAddress address = SwitchedOnAddress(options, port);
    if (port % kPortsPerReply == 0) state.pages.push_back({address.net, address.subNet});
    state.ports.push_back({address.universe, address.universe});
  }
  return state;
}

}  // namespace

Node::Node(NodeOptions options)
    : options_(std::move(options)),
      switches_(SwitchedOn(options_)),
      state_(switches_),
      outputs_(options_.ports.size()),
      report_{0x0001, "Power On Tests successful"} {}

std::vector<Outgoing> Node::receive(std::span<const std::uint8_t> datagram,
                                    const artnet::Ipv4& fromIp, TimePoint now) {
  const auto opCode = artnet::ReadOpCode(datagram);
  if (!artnet::HasArtNetId(datagram) || !opCode || !KnownProtocolVersion(datagram)) return {};
  switch (*opCode) {
    case artnet::OpPoll:
      if (datagram.size() < kArtPollSize) return {};
      return replies(fromIp, now);
    case artnet::OpAddress:
      return takeArtAddress(datagram, fromIp, now);
    case artnet::OpIpProg:
      return takeArtIpProg(datagram, fromIp);
    case artnet::OpDmx:
      takeArtDmx(datagram, fromIp, now);
      return {};
    default:
      return {};
  }
}

std::vector<Outgoing> Node::advance(TimePoint now) {
  const auto wake = nextWake();
  if (!wake || now < *wake) return {};
  // On the node's own rate; after a stall it starts afresh from now. A period below 1 ms
  // would keep the caller's loop spinning.
  const auto period = std::max(options_.replyEvery, std::chrono::milliseconds{1});
  const TimePoint next = nextUnaskedReply_ ? *nextUnaskedReply_ + period : now + period;
  nextUnaskedReply_ = next > now ? next : now + period;
  const artnet::Ipv4 broadcast = artnet::DirectedBroadcast(state_.ip, state_.mask);
  std::vector<Outgoing> round;
  for (Bytes& reply : pollReplies(now))
    round.push_back(Outgoing{std::move(reply), broadcast});
  repliesSent_ += static_cast<std::uint32_t>(round.size());
  return round;
}

std::optional<TimePoint> Node::nextWake() const {
  if (options_.replyEvery.count() <= 0) return std::nullopt;
  return nextUnaskedReply_.value_or(TimePoint::min());
}

std::vector<Bytes> Node::pollReplies(TimePoint now) const {
  std::vector<Bytes> pages;
  for (std::size_t page = 0; page < state_.pages.size(); ++page) {
    pages.push_back(replyPage(page, repliesSent_ + static_cast<std::uint32_t>(page), now));
  }
  return pages;
}

artnet::PortAddress Node::inputAddress(std::size_t port) const {
  const NodePage& page = state_.pages.at(port / kPortsPerReply);
  return {page.net, page.subNet, state_.ports.at(port).in};
}

artnet::PortAddress Node::outputAddress(std::size_t port) const {
  const NodePage& page = state_.pages.at(port / kPortsPerReply);
  return {page.net, page.subNet, state_.ports.at(port).out};
}

// Art-Net 4 answers the poller; an Art-Net 3 node broadcasts its answer to its network.
std::vector<Outgoing> Node::replies(const artnet::Ipv4& poller, TimePoint now,
                                    std::optional<std::size_t> onlyPage) {
  const artnet::Ipv4 to =
      options_.artNet3 ? artnet::DirectedBroadcast(state_.ip, state_.mask) : poller;
  std::vector<Outgoing> sent;
  for (std::size_t page = 0; page < state_.pages.size(); ++page) {
    if (onlyPage && page != *onlyPage) continue;
    sent.push_back(Outgoing{replyPage(page, repliesSent_, now), to});
    ++repliesSent_;
  }
  return sent;
}

void Node::takeArtDmx(std::span<const std::uint8_t> datagram, const artnet::Ipv4& fromIp,
                      TimePoint now) {
  using D = artnet::DmxPacket;
  if (datagram.size() < D::Data.offset) return;
  int address = (datagram[D::Net.offset] & 0x7F) << 8 | datagram[D::SubUni.offset];
  // A node without 15-bit Port-Addresses does not read the Net byte.
  if (!options_.portAddress15Bit) address &= 0xFF;
  const std::size_t declared =
      static_cast<std::size_t>(datagram[D::LengthHi.offset] << 8 | datagram[D::Length.offset]);
  const std::size_t length = std::min({declared, D::Data.width, datagram.size() - D::Data.offset});
  const auto levels = datagram.subspan(D::Data.offset, length);
  for (std::size_t port = 0; port < options_.ports.size(); ++port) {
    if (!HasOutput(options_.ports[port]) || outputAddress(port).value() != address) continue;
    NodeOutput& output = outputs_[port];
    std::copy(levels.begin(), levels.end(), output.levels.begin());
    ++output.frames;
    output.lastFrame = now;
    std::erase_if(output.sources,
                  [&](const auto& source) { return now - source.second >= kMergeWindow; });
    output.sources[fromIp] = now;
  }
}

}  // namespace sim
