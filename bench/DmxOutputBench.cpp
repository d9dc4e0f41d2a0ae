// Cost of the DMX output on the GUI thread: one fader-console frame and one RGB test tick
// (16 packets, handed to the system in one call), each built and sent through the real UDP
// endpoint, so that the figures include the system's send. A plain sendto of 530 bytes to
// the same place and a 512-byte copy, measured in the same run, give the scale.
//
// Run it in a private network namespace (scripts/in-private-netns.sh): port 6454 must be
// free there, and no other traffic should share the loopback while it runs.
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <array>
#include <cstring>
#include <utility>

#include "Memcpy512.h"
#include "RunBenchmarks.h"
#include "artnet/ArtNetHeader.h"
#include "artnet/DmxPacket.h"
#include "artnet/UniverseStore.h"
#include "dmx/DmxTools.h"
#include "net/NMUDP.h"
#include "net/RemoteHostText.h"
#include "session/AdapterChoice.h"
#include "session/DestinationRules.h"
#include "session/SessionState.h"
#include "support/QuietPorts.h"

namespace {

// The session as it stands once an adapter on 127.0.0.x is chosen. The destination rules
// then send DMX output to 127.0.0.255, which the loopback delivers on this machine: the
// sends take the system's whole send path and reach nobody.
session::SessionState LoopbackSession() {
  session::SessionState state;
  session::SubnetChoice choice = session::ChooseSubnet("127.0.0.1");
  state.adapterSelector = choice.adapterSelector;
  state.subnetTargetText = std::move(choice.subnetTargetText);
  return state;
}

sockaddr_in SocketAddress(std::uint32_t address, int port) {
  sockaddr_in socketAddress{};
  socketAddress.sin_family = AF_INET;
  socketAddress.sin_addr.s_addr = htonl(address);
  socketAddress.sin_port = htons(static_cast<std::uint16_t>(port));
  return socketAddress;
}

// Where the program's DMX output goes, read as the endpoint reads it.
sockaddr_in DmxDestination() {
  const net::ParsedHost host = net::ParseRemoteHost(session::PollDestination(LoopbackSession()));
  return SocketAddress(host.address, artnet::kArtNetPort);
}

class UdpSocket {
 public:
  UdpSocket() : fd(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {}
  ~UdpSocket() { ::close(fd); }
  UdpSocket(const UdpSocket&) = delete;
  UdpSocket& operator=(const UdpSocket&) = delete;

  const int fd;
};

// Stands in for the controller: holds port 6454 and is never read. Its queue is cut to the
// smallest the kernel allows, so that after the first few datagrams every send ends the
// same way, dropped on arrival; with a large queue the first benchmark would fill it and
// the later ones would find it full, and their figures would not compare.
class Sink {
 public:
  Sink() {
    const int smallest = 0;
    setsockopt(socket_.fd, SOL_SOCKET, SO_RCVBUF, &smallest, sizeof smallest);
    const sockaddr_in local = SocketAddress(INADDR_ANY, artnet::kArtNetPort);
    bound_ = ::bind(socket_.fd, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0;
  }

  bool bound() const { return bound_; }

  // Whether a whole ArtDmx-sized datagram arrived. A send the network refuses is quick and
  // the endpoint keeps quiet about it, so without this check a wrong destination would
  // pass for a fast one.
  bool GotDmxDatagram() const {
    std::array<std::uint8_t, 1024> buffer{};
    return ::recv(socket_.fd, buffer.data(), buffer.size(), MSG_DONTWAIT) ==
           static_cast<ssize_t>(artnet::DmxPacket::kSize);
  }

 private:
  UdpSocket socket_;
  bool bound_ = false;
};

// The DMX test over the real endpoint. The endpoint has no handlers, like the program's
// during a frame, and is left unbound: the sink holds 6454, so it sends from a port the
// system picks, as it does when another program holds the port. The source port does not
// change what a send costs.
struct DmxOutput {
  session::SessionState session = LoopbackSession();
  artnet::DmxPacket packet;
  artnet::UniverseStore store;
  net::NMUDP port;
  testing_support::SilentOperator person;
  dmx::DmxTools tools{{packet, store, session, port, person}};
};

void BM_ConsoleFrame(benchmark::State& state) {
  Sink sink;
  if (!sink.bound()) return state.SkipWithError("port 6454 is taken");
  DmxOutput output;
  for (auto _ : state) {
    output.tools.console.SendConsoleFrame();
  }
  if (!sink.GotDmxDatagram()) state.SkipWithError("nothing arrived at port 6454");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ConsoleFrame);

void BM_RgbTick(benchmark::State& state) {
  Sink sink;
  if (!sink.bound()) return state.SkipWithError("port 6454 is taken");
  DmxOutput output;
  for (auto _ : state) {
    output.tools.rgbTest.Timer2Timer();
  }
  if (!sink.GotDmxDatagram()) state.SkipWithError("nothing arrived at port 6454");
  // Items are packets: 16 per tick.
  state.SetItemsProcessed(state.iterations() * 16);
}
BENCHMARK(BM_RgbTick);

void BM_Sendto530(benchmark::State& state) {
  Sink sink;
  if (!sink.bound()) return state.SkipWithError("port 6454 is taken");
  UdpSocket sender;
  // Set as on the endpoint's socket, in case the kernel's path depends on it.
  const int on = 1;
  setsockopt(sender.fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
  const sockaddr_in remote = DmxDestination();
  std::array<std::uint8_t, artnet::DmxPacket::kSize> bytes{};
  for (auto _ : state) {
    const ssize_t sent = ::sendto(sender.fd, bytes.data(), bytes.size(), 0,
                                  reinterpret_cast<const sockaddr*>(&remote), sizeof remote);
    if (sent != static_cast<ssize_t>(bytes.size())) {
      state.SkipWithError("sendto failed");
      break;
    }
  }
  if (!sink.GotDmxDatagram()) state.SkipWithError("nothing arrived at port 6454");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Sendto530);

}  // namespace

int main(int argc, char** argv) {
  // The endpoint watches its socket through Qt, which needs an application object.
  return RunBenchmarks<QCoreApplication>(argc, argv);
}
