#include "app/DemoNetwork.h"

#include <algorithm>

#include "net/RemoteHostText.h"
#include "net/UDPSockError.h"
#include "text/Phrase.h"

namespace app {
namespace {

constexpr int kArtNetPort = 6454;
constexpr text::Source kTitleNote = TRANSLATABLE("app", "  [演示模式: 模拟控制器 %1, 不使用网络]");

bool IsBroadcastOf(const artnet::Ipv4& destination, const artnet::Ipv4& address,
                   const artnet::Ipv4& mask) {
  return destination == artnet::kLimitedBroadcast ||
         destination == artnet::DirectedBroadcast(address, mask);
}

sim::ControllerOptions DemoController() {
  sim::ControllerOptions options;
  options.ip = {192, 168, 1, 100};
  options.mask = {255, 255, 255, 0};
  return options;
}

// Another maker's gateway: four outputs and four inputs, so that it answers twice.
sim::NodeOptions DemoNode() {
  sim::NodeOptions options;
  options.ip = {192, 168, 1, 60};
  options.mask = {255, 255, 255, 0};
  options.ports = {4, sim::PortDirection::Output};
  options.ports.insert(options.ports.end(), 4, sim::PortDirection::Input);
  options.firstPort = {0, 1, 0};
  return options;
}

}  // namespace

DemoNetwork::DemoNetwork()
    : adapters_{{"demo0", {192, 168, 1, 88}, {255, 255, 255, 0}},
                {"demo1", {2, 0, 0, 88}, {255, 0, 0, 0}}},
      controller_(DemoController()),
      node_(DemoNode()) {
  controllerClock_.setSingleShot(true);
  QObject::connect(&controllerClock_, &QTimer::timeout, &context_, [this] { wakeController(); });
}

text::Phrase DemoNetwork::titleNote() const {
  return text::Phrase(kTitleNote).arg(controller_.options().ip.text());
}

session::BindOutcome DemoNetwork::setLocalPort(int port) {
  localPort_ = port;
  return {};
}

std::vector<session::Adapter> DemoNetwork::ListAdapters() {
  std::vector<session::Adapter> adapters{{"lo", "127.0.0.1", "255.0.0.0", true, true}};
  for (const DemoAdapter& adapter : adapters_) {
    adapters.push_back({adapter.name, adapter.address.text(), adapter.mask.text(), true, false});
  }
  return adapters;
}

const DemoNetwork::DemoAdapter* DemoNetwork::adapterReaching(
    const artnet::Ipv4& destination) const {
  if (destination == artnet::kLimitedBroadcast) return &adapters_.front();
  return adapterOnNetworkOf(destination);
}

const DemoNetwork::DemoAdapter* DemoNetwork::adapterOnNetworkOf(const artnet::Ipv4& address) const {
  const auto found = std::find_if(adapters_.begin(), adapters_.end(), [&](const DemoAdapter& a) {
    return artnet::SameNetwork(address, a.address, a.mask);
  });
  return found == adapters_.end() ? nullptr : &*found;
}

artnet::Ipv4 DemoNetwork::arrivalAddress() const {
  return arrivedOn_ == nullptr ? artnet::Ipv4{} : arrivedOn_->address;
}

std::string DemoNetwork::arrivalInterface() const {
  return arrivedOn_ == nullptr ? std::string() : arrivedOn_->name;
}

bool DemoNetwork::reachesPc(const artnet::Ipv4& destination) const {
  return std::any_of(adapters_.begin(), adapters_.end(), [&](const DemoAdapter& a) {
    return destination == a.address || IsBroadcastOf(destination, a.address, a.mask);
  });
}

void DemoNetwork::SendDatagram(std::span<const std::uint8_t> bytes, session::Traffic traffic) {
  const net::ParsedHost host = net::ParseRemoteHost(remoteHost_);
  // An answer that cannot go is dropped, as the real endpoint drops it.
  if (traffic == session::Traffic::Answer &&
      (bytes.empty() || host.form != net::HostForm::Address || host.address == 0))
    return;
  if (bytes.empty()) throw std::runtime_error("Invalid buffer");
  if (host.form != net::HostForm::Address) throw net::UDPSockError("Host Lookup Canceled");
  if (host.address == 0) throw net::UDPSockError("Null Remote Address");
  const artnet::Ipv4 destination = artnet::Ipv4::FromValue(host.address);
  const DemoAdapter* source = adapterReaching(destination);
  // No adapter on that network and no route elsewhere: the datagram goes nowhere, and a
  // real send says nothing about that either.
  if (source == nullptr) return;
  if (IsBroadcastOf(destination, source->address, source->mask))
    deliver(sim::Bytes(bytes.begin(), bytes.end()), source->address, localPort_);
  if (remotePort_ != kArtNetPort) return;
  toController(bytes, source->address, destination);
  toNode(bytes, source->address, destination);
}

void DemoNetwork::toController(std::span<const std::uint8_t> bytes, const artnet::Ipv4& from,
                               const artnet::Ipv4& destination) {
  const sim::ControllerState& state = controller_.state();
  if (destination != state.ip && !IsBroadcastOf(destination, state.ip, state.mask)) return;
  fromController(controller_.receive(bytes, from, sim::Clock::now()));
  wakeController();
}

void DemoNetwork::fromController(std::vector<sim::Outgoing> datagrams) {
  fromBox(std::move(datagrams), controller_.state().ip);
}

void DemoNetwork::toNode(std::span<const std::uint8_t> bytes, const artnet::Ipv4& from,
                         const artnet::Ipv4& destination) {
  const sim::NodeState& state = node_.state();
  if (destination != state.ip && !IsBroadcastOf(destination, state.ip, state.mask)) return;
  // The node answers from the address it had: a new one is taken up after the answer.
  const artnet::Ipv4 answeringFrom = state.ip;
  fromBox(node_.receive(bytes, from, sim::Clock::now()), answeringFrom);
}

void DemoNetwork::fromBox(std::vector<sim::Outgoing> datagrams, const artnet::Ipv4& from) {
  for (sim::Outgoing& datagram : datagrams) {
    if (reachesPc(datagram.toIp)) deliver(std::move(datagram.bytes), from, kArtNetPort);
  }
}

void DemoNetwork::deliver(sim::Bytes bytes, const artnet::Ipv4& from, int fromPort) {
  QTimer::singleShot(0, &context_, [this, bytes = std::move(bytes), from, fromPort] {
    // The cable of the sender's network: on a real PC the datagram comes in on the adapter
    // that shares it.
    arrivedOn_ = adapterOnNetworkOf(from);
    if (receiver_) receiver_(static_cast<int>(bytes.size()), from.text(), fromPort, bytes);
  });
}

void DemoNetwork::wakeController() {
  fromController(controller_.advance(sim::Clock::now()));
  const std::optional<sim::TimePoint> next = controller_.nextWake();
  if (!next) {
    controllerClock_.stop();
    return;
  }
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*next - sim::Clock::now());
  controllerClock_.start(std::max(wait, std::chrono::milliseconds(0)));
}

}  // namespace app
