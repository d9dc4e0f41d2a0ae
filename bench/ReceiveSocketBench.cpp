// Cost of the whole receive path, from the kernel's queue to the UniverseStore: net::NMUDP's
// reading thread taking every datagram from the socket into its queue and waking the GUI
// thread, Qt's event loop waking on the endpoint's QSocketNotifier, the endpoint delivering
// every queued datagram, the program's glue (app::LiveNetwork) handing the bytes
// on, and the session's dispatcher storing the levels. The scale is a bare loop on a
// socket set up the same way (same options, same receive buffer, same 2048-byte read with
// MSG_TRUNC, the same arrival interface asked for): poll(), then recvmsg() until the queue
// is empty, copying each datagram's 512 levels into a store. Both receive the same 530-byte ArtDmx
// datagrams over the loopback, the endpoint on port 6454 and the bare loop beside it on 6455.
//
// The two are measured in turns within each iteration, 128 or 64 datagrams each, so that
// both see the same load of the machine; each figure is the CPU time of the receiving
// threads (the GUI thread's, plus that of the endpoint's own thread that takes datagrams
// from the socket), read once per turn (the clock costs about half a microsecond a read on a
// virtual machine, too much to read around each datagram). Counters give the cost per datagram of
// each and their ratio; the iteration time is the endpoint's.
//
// Two cases:
// - Woken: the usual one. A controller sends a universe 40 times a second, so each datagram
//   finds the GUI thread asleep in its wait and wakes it alone. A thread of the benchmark
//   plays the controller: it sends one datagram, waits until the receiver has taken it,
//   leaves it time to fall asleep again, and sends the next. Its work (the send, and the
//   kernel's delivery on the loopback, done within the send) is on its own thread.
// - Burst: 64 datagrams queued, then drained in one wake-up: the cost per datagram of the
//   endpoint and the dispatcher once the loop's wake-up is shared.
//
// Run it in a private network namespace (scripts/in-private-netns.sh): ports 6454 and 6455
// must be free there, and no other traffic should reach them while it runs.
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "RunBenchmarks.h"
#include "app/LiveNetwork.h"
#include "artnet/ArtNetHeader.h"
#include "artnet/DmxPacket.h"
#include "artnet/UniverseStore.h"
#include "net/DatagramReader.h"
#include "net/NMUDP.h"
#include "session/Clock.h"
#include "session/MainSession.h"
#include "support/QuietPorts.h"
#include "watch/SessionWatch.h"

namespace {

constexpr std::uint8_t kUniverse = 3;
constexpr std::uint8_t kLevel = 0x7F;
constexpr int kBarePort = artnet::kArtNetPort + 1;
constexpr std::int64_t kBurst = 64;
constexpr std::int64_t kWokenTurn = 128;

sockaddr_in SocketAddress(std::uint32_t address, int port) {
  sockaddr_in socketAddress{};
  socketAddress.sin_family = AF_INET;
  socketAddress.sin_addr.s_addr = htonl(address);
  socketAddress.sin_port = htons(static_cast<std::uint16_t>(port));
  return socketAddress;
}

class UdpSocket {
 public:
  UdpSocket() : fd(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {}
  ~UdpSocket() { ::close(fd); }
  UdpSocket(const UdpSocket&) = delete;
  UdpSocket& operator=(const UdpSocket&) = delete;

  const int fd;
};

// Whether a port can be had: datagrams sent to a port that nobody holds would leave the
// receiver waiting.
bool PortFree(int port) {
  UdpSocket probe;
  const sockaddr_in local = SocketAddress(INADDR_ANY, port);
  return ::bind(probe.fd, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0;
}

int ReceiveBufferSize(int fd) {
  int size = 0;
  socklen_t length = sizeof size;
  getsockopt(fd, SOL_SOCKET, SO_RCVBUF, &size, &length);
  return size;
}

double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The thread of this process named `name`, or 0.
pid_t ThreadNamed(const std::string& name) {
  DIR* tasks = opendir("/proc/self/task");
  if (tasks == nullptr) return 0;
  pid_t found = 0;
  while (const dirent* entry = readdir(tasks)) {
    std::ifstream comm(std::string("/proc/self/task/") + entry->d_name + "/comm");
    std::string threadName;
    if (std::getline(comm, threadName) && threadName == name) {
      found = static_cast<pid_t>(std::atoi(entry->d_name));
      break;
    }
  }
  closedir(tasks);
  return found;
}

// The CPU time of thread `tid` of this process, as the scheduler counts it.
double TaskCpuSeconds(pid_t tid) {
  std::ifstream schedstat("/proc/self/task/" + std::to_string(tid) + "/schedstat");
  double nanoseconds = 0;
  schedstat >> nanoseconds;
  return nanoseconds * 1e-9;
}

// Stands in for the controller: sends full ArtDmx datagrams of one universe to a port on
// the loopback.
class Controller {
 public:
  explicit Controller(int port) : remote_(SocketAddress(INADDR_LOOPBACK, port)) {
    datagram_.fill(kLevel);
    std::copy(artnet::kArtNetId.begin(), artnet::kArtNetId.end(), datagram_.begin());
    datagram_[8] = static_cast<std::uint8_t>(artnet::OpDmx & 0xFF);
    datagram_[9] = static_cast<std::uint8_t>(artnet::OpDmx >> 8);
    datagram_[14] = kUniverse;  // SubUni
    datagram_[15] = 0;          // Net
    datagram_[16] = 0x02;       // length 512
    datagram_[17] = 0x00;
  }

  bool Send(std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) {
      const ssize_t sent = ::sendto(socket_.fd, datagram_.data(), datagram_.size(), 0,
                                    reinterpret_cast<const sockaddr*>(&remote_), sizeof remote_);
      if (sent != static_cast<ssize_t>(datagram_.size())) return false;
    }
    return true;
  }

 private:
  UdpSocket socket_;
  sockaddr_in remote_;
  std::array<std::uint8_t, artnet::DmxPacket::kSize> datagram_{};
};

// The controller of the woken case, on a thread of its own, serving one receiver at a time:
// one datagram, then the next only once the receiver has counted it and has had time to
// fall asleep again, until the receiver's goal is reached.
class PacedController {
 public:
  PacedController(const std::atomic<std::int64_t>& endpointReceived,
                  const std::atomic<std::int64_t>& bareReceived)
      : lanes_{Lane{Controller(artnet::kArtNetPort), endpointReceived},
               Lane{Controller(kBarePort), bareReceived}},
        thread_([this] { Run(); }) {}
  ~PacedController() {
    stop_ = true;
    thread_.join();
  }
  PacedController(const PacedController&) = delete;
  PacedController& operator=(const PacedController&) = delete;

  static constexpr int kEndpoint = 0;
  static constexpr int kBare = 1;

  // Serves `lane` until its receiver has counted `goal` datagrams in all.
  void Serve(int lane, std::int64_t goal) {
    lanes_[lane].goal = goal;
    active_ = lane;
  }
  bool failed() const { return failed_; }

 private:
  struct Lane {
    Controller controller;
    const std::atomic<std::int64_t>& received;
    std::atomic<std::int64_t> goal{0};
    std::int64_t sent = 0;
  };

  void Run() {
    // A sleep of tens of microseconds, not the default slack of 50 added to it.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    for (Lane& lane : lanes_)
      lane.sent = lane.received.load();
    while (!stop_) {
      Lane& lane = lanes_[active_];
      if (lane.sent >= lane.goal) {
        std::this_thread::yield();
        continue;
      }
      if (!lane.controller.Send(1)) {
        failed_ = true;
        return;
      }
      ++lane.sent;
      while (lane.received.load() < lane.sent) {
        if (stop_) return;
        std::this_thread::yield();
      }
      std::this_thread::sleep_for(std::chrono::microseconds(20));
    }
  }

  std::array<Lane, 2> lanes_;
  std::atomic<int> active_{kEndpoint};
  std::atomic<bool> stop_{false};
  std::atomic<bool> failed_{false};
  std::thread thread_;
};

// The yardstick: the least a receiver on the GUI thread must do per datagram, on a socket
// made as net::NMUDP makes its own.
class BareReceiver {
 public:
  explicit BareReceiver(int port) {
    const int on = 1;
    setsockopt(socket_.fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
    setsockopt(socket_.fd, IPPROTO_IP, IP_PKTINFO, &on, sizeof on);
    const int request = 8 * 1024 * 1024;
    if (setsockopt(socket_.fd, SOL_SOCKET, SO_RCVBUFFORCE, &request, sizeof request) != 0)
      setsockopt(socket_.fd, SOL_SOCKET, SO_RCVBUF, &request, sizeof request);
    const sockaddr_in local = SocketAddress(INADDR_ANY, port);
    ::bind(socket_.fd, reinterpret_cast<const sockaddr*>(&local), sizeof local);
  }

  int receiveBufferSize() const { return ReceiveBufferSize(socket_.fd); }
  const artnet::UniverseStore& store() const { return store_; }

  // Waits for and reads datagrams until `total` have arrived since the start; false when
  // they stop coming.
  bool ReceiveUntil(std::int64_t total) {
    while (received.load(std::memory_order_relaxed) < total) {
      pollfd readable{socket_.fd, POLLIN, 0};
      if (::poll(&readable, 1, 1000) <= 0) return false;
      for (;;) {
        sockaddr_in from{};
        iovec data{buffer_.data(), buffer_.size()};
        alignas(cmsghdr) std::array<char, CMSG_SPACE(sizeof(in_pktinfo))> control;
        msghdr message{};
        message.msg_name = &from;
        message.msg_namelen = sizeof from;
        message.msg_iov = &data;
        message.msg_iovlen = 1;
        message.msg_control = control.data();
        message.msg_controllen = control.size();
        const ssize_t length = ::recvmsg(socket_.fd, &message, MSG_DONTWAIT | MSG_TRUNC);
        if (length < 0) {
          if (errno == EINTR) continue;
          break;
        }
        for (cmsghdr* header = CMSG_FIRSTHDR(&message); header != nullptr;
             header = CMSG_NXTHDR(&message, header)) {
          if (header->cmsg_level == IPPROTO_IP && header->cmsg_type == IP_PKTINFO) {
            in_pktinfo info;
            std::memcpy(&info, CMSG_DATA(header), sizeof info);
            arrivalInterface_ = info.ipi_ifindex;
          }
        }
        if (length == static_cast<ssize_t>(artnet::DmxPacket::kSize))
          std::memcpy(store_.universe(buffer_[14]).data(), buffer_.data() + 18,
                      artnet::UniverseStore::kChannels);
        received.fetch_add(1, std::memory_order_release);
      }
    }
    return true;
  }

  std::atomic<std::int64_t> received{0};

 private:
  UdpSocket socket_;
  std::array<std::uint8_t, net::NMUDP::kReceiveBufferSize> buffer_{};
  artnet::UniverseStore store_;
  // Kept as the endpoint keeps it, so that the compiler cannot drop the reading of it.
  int arrivalInterface_ = 0;
};

class NoQuestion final : public watch::Question {
 public:
  bool sendToAll(const text::Phrase&) override { return false; }
};

class OneAdapter final : public session::AdapterSource {
 public:
  std::vector<session::Adapter> ListAdapters() override {
    return {{"eth0", "192.168.1.88", "255.255.255.0", true, false}};
  }
};

// The program's receive path without its windows: the real endpoint and glue, the session
// as it stands once a controller has been identified, so that ArtDmx is stored, and the
// watch beside it that the session tells what it takes in.
class ProgramReceiver {
 public:
  ProgramReceiver() {
    network_.setReceiver([this](int NumberBytes, const std::string& FromIP, int Port,
                                std::span<const std::uint8_t> bytes) {
      session_.DispatchDatagram(NumberBytes, FromIP, Port, bytes,
                                session::Arrival{network_.arrivalAddress()});
      received.fetch_add(1, std::memory_order_release);
    });
    session_.FormCreate();
    session_.state.controllerIdentified = true;
    // The start-up's ArtPoll may come back by broadcast: it is handled here, uncounted.
    QCoreApplication::processEvents();
    received = 0;
    // Ends a wait that would otherwise last for ever if datagrams were lost: two ticks in
    // one wait mean a second without progress. The program always has timers of its own
    // running, so the loop's cost of checking one belongs in the figure.
    watchdog_.setInterval(1000);
    QObject::connect(&watchdog_, &QTimer::timeout, [this] { ++ticks_; });
    watchdog_.start();
  }

  int receiveBufferSize() {
    return dynamic_cast<net::NMUDP&>(network_.port()).SocketReceiveBufferSize();
  }
  const artnet::UniverseStore& store() const { return session_.universeStore; }

  // Runs the event loop until `total` datagrams have arrived since the start; false when
  // they stop coming.
  bool ReceiveUntil(std::int64_t total) {
    ticks_ = 0;
    while (received.load(std::memory_order_relaxed) < total) {
      if (ticks_ >= 2) return false;
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
  }

  std::atomic<std::int64_t> received{0};

 private:
  app::LiveNetwork network_;
  OneAdapter adapters_;
  testing_support::SilentOperator person_;
  session::SystemClock clock_;
  session::MainSession session_{network_.port(), adapters_, person_, clock_, watch_};
  watch::SteadyClock monotonic_;
  NoQuestion question_;
  watch::SessionWatch watch_{session_,   adapters_, clock_,
                             monotonic_, question_, [this] { return network_.arrivalInterface(); }};
  QTimer watchdog_;
  int ticks_ = 0;
};

// The two receivers, measured in turns.
struct Pair {
  ProgramReceiver endpoint;
  BareReceiver bare{kBarePort};
  double endpointSeconds = 0;
  double bareSeconds = 0;
  std::int64_t each = 0;

  // The CPU time of the receiving threads for `receive`: the GUI thread's, and the
  // endpoint's reading thread's, which takes the datagrams from the socket; a negative
  // figure when datagrams were lost. The bare loop has no reading thread: the endpoint's,
  // idle meanwhile, adds nothing to its figure.
  template <typename Receive>
  double Timed(Receive receive) {
    // The thread names itself once it runs.
    while (reader == 0) {
      reader = ThreadNamed(net::DatagramReader::kThreadName);
      std::this_thread::yield();
    }
    const double before = ThreadCpuSeconds() + TaskCpuSeconds(reader);
    const bool complete = receive();
    const double seconds = ThreadCpuSeconds() + TaskCpuSeconds(reader) - before;
    return complete ? seconds : -1;
  }

  pid_t reader = 0;

  void Report(benchmark::State& state) {
    if (endpoint.store().universe(kUniverse)[511] != kLevel ||
        bare.store().universe(kUniverse)[511] != kLevel)
      state.SkipWithError("the levels did not reach the store");
    state.counters["endpoint_ns"] = endpointSeconds * 1e9 / static_cast<double>(each);
    state.counters["bare_ns"] = bareSeconds * 1e9 / static_cast<double>(each);
    state.counters["ratio"] = endpointSeconds / bareSeconds;
    state.counters["endpoint_receive_buffer_bytes"] = endpoint.receiveBufferSize();
    state.counters["bare_receive_buffer_bytes"] = bare.receiveBufferSize();
    state.SetItemsProcessed(each);
  }
};

void BM_ReceiveWoken(benchmark::State& state) {
  if (!PortFree(artnet::kArtNetPort) || !PortFree(kBarePort))
    return state.SkipWithError("port 6454 or 6455 is taken");
  Pair pair;
  PacedController controller(pair.endpoint.received, pair.bare.received);
  for (auto _ : state) {
    pair.each += kWokenTurn;
    controller.Serve(PacedController::kEndpoint, pair.each);
    const double endpoint = pair.Timed([&] { return pair.endpoint.ReceiveUntil(pair.each); });
    controller.Serve(PacedController::kBare, pair.each);
    const double bare = pair.Timed([&] { return pair.bare.ReceiveUntil(pair.each); });
    if (endpoint < 0 || bare < 0 || controller.failed()) {
      state.SkipWithError("datagrams were lost");
      break;
    }
    state.SetIterationTime(endpoint);
    pair.endpointSeconds += endpoint;
    pair.bareSeconds += bare;
  }
  pair.Report(state);
}
// The endpoint's CPU time is a small part of the wall time (the controller's pauses are
// most of it), so 0.1 s of it keeps a run to a few seconds.
BENCHMARK(BM_ReceiveWoken)->UseManualTime()->MinTime(0.1);

void BM_ReceiveBurst64(benchmark::State& state) {
  if (!PortFree(artnet::kArtNetPort) || !PortFree(kBarePort))
    return state.SkipWithError("port 6454 or 6455 is taken");
  Pair pair;
  Controller toEndpoint(artnet::kArtNetPort);
  Controller toBare(kBarePort);
  for (auto _ : state) {
    pair.each += kBurst;
    const bool sent = toEndpoint.Send(kBurst);
    const double endpoint = pair.Timed([&] { return pair.endpoint.ReceiveUntil(pair.each); });
    const bool sentToo = toBare.Send(kBurst);
    const double bare = pair.Timed([&] { return pair.bare.ReceiveUntil(pair.each); });
    if (!sent || !sentToo || endpoint < 0 || bare < 0) {
      state.SkipWithError("datagrams were lost");
      break;
    }
    state.SetIterationTime(endpoint);
    pair.endpointSeconds += endpoint;
    pair.bareSeconds += bare;
  }
  pair.Report(state);
}
BENCHMARK(BM_ReceiveBurst64)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  // The endpoint watches its socket through Qt's event loop, which needs an application.
  return RunBenchmarks<QCoreApplication>(argc, argv);
}
