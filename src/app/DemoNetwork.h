#pragma once

#include <QObject>
#include <QTimer>
#include <string>
#include <vector>

#include "app/ProgramNetwork.h"
#include "sim/Controller.h"
#include "sim/Node.h"

namespace app {

// The built-in demo: a simulated controller inside the program, on a network that exists
// only in memory. The PC has two adapters, demo0 192.168.1.88/24 and demo1 2.0.0.88/8, the
// controller stands at 192.168.1.100/24, and an eight-port node of another maker, which takes
// the standard ArtAddress and ArtIpProg, at 192.168.1.60/24; datagrams go between them as on
// one cable, and
// the program hears its own broadcasts as it does on a real network. No socket is opened
// and nothing leaves the process, so anybody can try every command without hardware or
// rights.
class DemoNetwork final : public ProgramNetwork,
                          public session::DatagramPort,
                          public session::AdapterSource {
 public:
  DemoNetwork();

  session::DatagramPort& port() override { return *this; }
  session::AdapterSource& adapters() override { return *this; }
  void setReceiver(Receiver receiver) override { receiver_ = std::move(receiver); }
  text::Phrase titleNote() const override;
  // The adapter whose network holds the sender of the datagram being delivered; empty for
  // a sender on neither network (a controller programmed to an address elsewhere).
  std::string arrivalInterface() const override;
  artnet::Ipv4 arrivalAddress() const override;
  // Nothing: the demo has no socket.
  std::optional<int> receiveBufferBytes() const override { return std::nullopt; }

  session::BindOutcome setLocalPort(int port) override;
  void setRemoteHost(const std::string& host) override { remoteHost_ = host; }
  void setRemotePort(int port) override { remotePort_ = port; }
  // Fails as the real endpoint does for an empty buffer, a null address or a host name
  // (the demo looks up no names), except for an answer, which is dropped instead; a
  // destination that no adapter reaches is dropped.
  void SendDatagram(std::span<const std::uint8_t> bytes, session::Traffic traffic) override;

  std::vector<session::Adapter> ListAdapters() override;

  const sim::Controller& controller() const { return controller_; }
  const sim::Node& otherMakersNode() const { return node_; }

 private:
  struct DemoAdapter {
    std::string name;
    artnet::Ipv4 address;
    artnet::Ipv4 mask;
  };

  const DemoAdapter* adapterReaching(const artnet::Ipv4& destination) const;
  const DemoAdapter* adapterOnNetworkOf(const artnet::Ipv4& address) const;
  bool reachesPc(const artnet::Ipv4& destination) const;
  void toController(std::span<const std::uint8_t> bytes, const artnet::Ipv4& from,
                    const artnet::Ipv4& destination);
  void fromController(std::vector<sim::Outgoing> datagrams);
  void toNode(std::span<const std::uint8_t> bytes, const artnet::Ipv4& from,
              const artnet::Ipv4& destination);
  // Datagrams a box at `from` sends.
  void fromBox(std::vector<sim::Outgoing> datagrams, const artnet::Ipv4& from);
  // Hands a datagram to the program from the event loop, as a socket would: never from
  // inside the send that caused it.
  void deliver(sim::Bytes bytes, const artnet::Ipv4& from, int fromPort);
  void wakeController();

  std::vector<DemoAdapter> adapters_;
  sim::Controller controller_;
  sim::Node node_;
  Receiver receiver_;
  // The adapter of the datagram being delivered, or of the last one delivered.
  const DemoAdapter* arrivedOn_ = nullptr;
  std::string remoteHost_;
  int remotePort_ = 6454;
  int localPort_ = 0;
  QObject context_;
  QTimer controllerClock_;
};

}  // namespace app
