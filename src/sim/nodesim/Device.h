#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "sim/Controller.h"
#include "sim/Node.h"

namespace nodesim {

// One simulated box on the network: a controller of the maker or another maker's node.
// The simulation treats both alike: datagrams in, answers out, and its own moments.
class Device {
 public:
  explicit Device(sim::Controller controller) : box_(std::move(controller)) {}
  explicit Device(sim::Node node) : box_(std::move(node)) {}

  std::vector<sim::Outgoing> receive(std::span<const std::uint8_t> datagram,
                                     const artnet::Ipv4& fromIp, sim::TimePoint now);
  std::vector<sim::Outgoing> advance(sim::TimePoint now);
  std::optional<sim::TimePoint> nextWake() const;
  // A node never restarts.
  bool restarting(sim::TimePoint now) const;
  std::chrono::milliseconds restartTime() const;

  artnet::Ipv4 ip() const;
  artnet::Ipv4 mask() const;
  // "controller" or "node", as the JSON log names the receiver.
  const char* kind() const;
  // What the box is, for the line that says where it listens: "serial 00012345, node
  // mode, 4 ports", "another maker's node "LX Node", OEM 0x00FF, 6 ports from 0:0:0 (0) in
  // 2 replies".
  std::string summary() const;

 private:
  std::variant<sim::Controller, sim::Node> box_;
};

}  // namespace nodesim
