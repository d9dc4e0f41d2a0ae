#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "artnet/Ipv4.h"
#include "artnet/PortAddress.h"
#include "sim/NodeOptions.h"
#include "sim/Outgoing.h"

namespace sim {

// The node's indicator LEDs, as ArtAddress sets them and Status1 reports them.
enum class Indicators { Normal, Locate, Mute };

// Net and Sub-Net of one reply of the node: its four ports share them.
struct NodePage {
  std::uint8_t net = 0;     // 0 .. 127
  std::uint8_t subNet = 0;  // 0 .. 15
  bool operator==(const NodePage&) const = default;
};

// The universe (low four bits of the Port-Address) of a port's input and of its output.
struct NodePortUniverses {
  std::uint8_t in = 0;
  std::uint8_t out = 0;
  bool operator==(const NodePortUniverses&) const = default;
};

// The settings of a node, as ArtAddress and ArtIpProg change them.
struct NodeState {
  artnet::Ipv4 ip{};
  artnet::Ipv4 mask{};
  artnet::Ipv4 gateway{};
  bool dhcp = false;
  std::string shortName;
  std::string longName;
  std::vector<NodePage> pages;  // BindIndex 1 first
  std::vector<NodePortUniverses> ports;
  Indicators indicators = Indicators::Normal;

  bool operator==(const NodeState&) const = default;
};

// An output port merges while two senders have sent to it within this time; a sender
// silent for longer no longer counts.
inline constexpr std::chrono::seconds kMergeWindow{10};

// The ArtDmx an output port received.
struct NodeOutput {
  std::array<std::uint8_t, 512> levels{};
  std::uint64_t frames = 0;
  std::optional<TimePoint> lastFrame;
  // Who sent to the port lately, with the time of the last frame of each: two at once
  // make the port merge.
  std::map<artnet::Ipv4, TimePoint> sources;
};

// The status line of the NodeReport: "#0001 [0042] Power On Tests successful".
struct NodeReportLine {
  std::uint16_t code = 0;
  std::string text;
};

// A standard Art-Net 4 node of another maker, as far as the network can see it: it answers
// ArtPoll with one standard ArtPollReply per group of four ports, takes ArtAddress (names,
// Net, Sub-Net, universes, indicator and merge commands), ArtIpProg when it says it can be
// given an address, and ArtDmx for its outputs. It never takes the maker's own commands.
// It owns no socket and reads no clock: the caller hands it each datagram and the time.
class Node {
 public:
  explicit Node(NodeOptions options);

  // A datagram from fromIp arrived at `now`. Returns what the node sends in answer. An
  // answer about a new address still leaves the old one: the node takes up the address
  // it was given once it has answered.
  std::vector<Outgoing> receive(std::span<const std::uint8_t> datagram, const artnet::Ipv4& fromIp,
                                TimePoint now);
  // Time has come to `now`: the replies broadcast unasked that fell due (one round, however
  // late the caller comes).
  std::vector<Outgoing> advance(TimePoint now);
  // The next moment advance() has something to do; the first unasked round is due at once.
  std::optional<TimePoint> nextWake() const;

  // The ArtPollReplies the node would send at `now`, BindIndex 1 first.
  std::vector<Bytes> pollReplies(TimePoint now) const;

  const NodeOptions& options() const { return options_; }
  const NodeState& state() const { return state_; }
  bool locating() const { return state_.indicators == Indicators::Locate; }
  // One entry per port; only output ports take ArtDmx.
  const std::vector<NodeOutput>& outputs() const { return outputs_; }
  const NodeReportLine& reportLine() const { return report_; }

  artnet::PortAddress inputAddress(std::size_t port) const;
  artnet::PortAddress outputAddress(std::size_t port) const;

 private:
  std::vector<Outgoing> replies(const artnet::Ipv4& poller, TimePoint now,
                                std::optional<std::size_t> onlyPage = std::nullopt);
  std::vector<Outgoing> takeArtAddress(std::span<const std::uint8_t> datagram,
                                       const artnet::Ipv4& fromIp, TimePoint now);
  std::vector<Outgoing> takeArtIpProg(std::span<const std::uint8_t> datagram,
                                      const artnet::Ipv4& fromIp);
  void takeArtDmx(std::span<const std::uint8_t> datagram, const artnet::Ipv4& fromIp,
                  TimePoint now);
  Bytes replyPage(std::size_t page, std::uint32_t counter, TimePoint now) const;
  Bytes ipProgReply() const;

  NodeOptions options_;
  // The settings of the node's own switches, to which ArtAddress can return it.
  NodeState switches_;
  NodeState state_;
  std::vector<NodeOutput> outputs_;
  NodeReportLine report_;
  std::uint32_t repliesSent_ = 0;
  std::optional<TimePoint> nextUnaskedReply_;
};

}  // namespace sim
