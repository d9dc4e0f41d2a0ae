// How many received ArtDmx datagrams are lost when the GUI thread is busy half the time,
// with the receive buffer this process is granted. A controller on the lab's node side
// sends 530-byte ArtDmx at a steady rate; the endpoint receives on a Qt event loop that a
// timer blocks for 50 ms of every 100 ms, as a modal pause or a long repaint would.
// While the loop is blocked, the endpoint's own thread takes what arrives from the kernel's
// receive queue into a queue of its own.
//
// It sends, so it runs only inside the network lab (it enters one by itself):
//   tools/netlab run -- build/default/bench/receive_loss
// As an ordinary user, without CAP_NET_ADMIN, which the endpoint needs to ask for a buffer
// above net.core.rmem_max, nor CAP_SYS_NICE, which lets its thread run ahead of ordinary
// work:
//   tools/netlab run -- setpriv --inh-caps=-all --bounding-set=-net_admin,-sys_nice
//       build/default/bench/receive_loss --rmem-max 212992   (one command line)
// --rmem-max BYTES re-asks the endpoint's socket as an ordinary user would get it under
// that ceiling (212992 on a stock Debian), for machines whose own ceiling is higher: the
// ceiling of a lab's namespace cannot be changed from inside it. --json FILE writes the
// figures for scripts/bench.sh.
#include <dirent.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTimer>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "artnet/DmxPacket.h"
#include "artnet/UniverseStore.h"
#include "net/DatagramReader.h"
#include "net/NMUDP.h"
#include "netlab/Lab.h"
#include "netlab/Node.h"
#include "netlab/OwnSocket.h"
#include "netlab/UdpCounters.h"
#include "netlab/UdpSocket.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

struct Options {
  int rate = 50'000;  // datagrams a second
  double seconds = 2.0;
  int blockedMs = 50;
  int periodMs = 100;
  int rmemMax = 0;       // 0: the endpoint's socket as the kernel granted it
  std::string jsonPath;  // empty: no JSON
};

Options ReadOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view name = argv[i];
    const char* value = argv[i + 1];
    if (name == "--rate") {
      options.rate = std::atoi(value);
    } else if (name == "--seconds") {
      options.seconds = std::atof(value);
    } else if (name == "--blocked-ms") {
      options.blockedMs = std::atoi(value);
    } else if (name == "--period-ms") {
      options.periodMs = std::atoi(value);
    } else if (name == "--rmem-max") {
      options.rmemMax = std::atoi(value);
    } else if (name == "--json") {
      options.jsonPath = value;
    } else {
      std::fprintf(stderr,
                   "usage: %s [--rate N] [--seconds S] [--blocked-ms MS] [--period-ms MS] "
                   "[--rmem-max BYTES] [--json FILE]\n",
                   argv[0]);
      std::exit(2);
    }
  }
  return options;
}

// Whether the kernel lets this process ask for a receive buffer above net.core.rmem_max
// (SO_RCVBUFFORCE, which needs CAP_NET_ADMIN in the machine's first user namespace; the
// capability inside a user namespace of one's own does not count).
bool MayForceReceiveBuffer() {
  const int probe = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  const int size = 1 << 20;
  const bool allowed = setsockopt(probe, SOL_SOCKET, SO_RCVBUFFORCE, &size, sizeof size) == 0;
  close(probe);
  return allowed;
}

// Whether the endpoint's reading thread got its raised scheduling: a real-time policy, or a
// niceness below the process's own.
bool ReaderRunsAhead() {
  DIR* tasks = opendir("/proc/self/task");
  if (tasks == nullptr) return false;
  bool ahead = false;
  while (const dirent* entry = readdir(tasks)) {
    const std::string task = std::string("/proc/self/task/") + entry->d_name;
    std::ifstream comm(task + "/comm");
    std::string name;
    if (!std::getline(comm, name) || name != net::DatagramReader::kThreadName) continue;
    const pid_t tid = static_cast<pid_t>(std::atoi(entry->d_name));
    ahead = sched_getscheduler(tid) == SCHED_FIFO ||
            getpriority(PRIO_PROCESS, static_cast<id_t>(tid)) < getpriority(PRIO_PROCESS, 0);
  }
  closedir(tasks);
  return ahead;
}

}  // namespace

int main(int argc, char** argv) {
  netlab::EnterLab(argc, argv);
  const Options options = ReadOptions(argc, argv);
  QCoreApplication application(argc, argv);

  net::NMUDP udp;
  if (!udp.setLocalPort(6454).bound) {
    std::fprintf(stderr, "port 6454 is taken\n");
    return 1;
  }
  if (options.rmemMax > 0) {
    if (!netlab::LimitReceiveBuffer(netlab::OwnUdpSocketBoundTo(6454), options.rmemMax)) {
      std::fprintf(stderr, "cannot re-ask the endpoint's receive buffer\n");
      return 1;
    }
  }

  // What the program's dispatcher does with an ArtDmx: read it and store its levels.
  artnet::DmxPacket image;
  artnet::UniverseStore store;
  long received = 0;
  std::array<std::uint8_t, net::NMUDP::kReceiveBufferSize> buffer{};
  udp.OnDataReceived = [&](int NumberBytes, const std::string&, int) {
    const int count = udp.ReadDatagram(buffer);
    if (NumberBytes == static_cast<int>(artnet::DmxPacket::kSize) &&
        artnet::ReceiveArtDmx(image, std::span(buffer).first(static_cast<std::size_t>(count)), 0,
                              store)) {
      ++received;
    }
  };

  // The busy GUI thread.
  QTimer busy;
  busy.setTimerType(Qt::PreciseTimer);
  QObject::connect(&busy, &QTimer::timeout, [&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(options.blockedMs));
  });

  const netlab::UdpSocket controller = netlab::InNode([] { return netlab::UdpSocket(0); });
  const long total = static_cast<long>(options.rate * options.seconds);
  const long droppedBefore = netlab::UdpCounter("RcvbufErrors");
  std::atomic<long> sent{0};
  std::atomic<bool> done{false};
  Clock::duration sending{};

  busy.start(options.periodMs);
  std::thread sender([&] {
    artnet::DmxPacket dmx;
    std::array<std::uint8_t, 512> levels{};
    const Clock::time_point start = Clock::now();
    long count = 0;
    while (count < total) {
      // Sends what is due by now, so that the rate holds over any stretch of a millisecond.
      const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
      const long due = std::min(total, static_cast<long>(elapsed * options.rate));
      for (; count < due; ++count) {
        dmx.fillHeader();
        dmx.setSubUni(static_cast<std::uint8_t>(count % 16));
        levels.fill(static_cast<std::uint8_t>(count));
        dmx.setData(levels);
        if (controller.SendTo(netlab::kPc192, 6454, dmx.bytes())) ++sent;
      }
      std::this_thread::sleep_for(200us);
    }
    sending = Clock::now() - start;
    done = true;
  });

  // Until the sender is done and nothing more has come for 300 ms.
  long seen = -1;
  Clock::time_point quietSince = Clock::now();
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (received != seen) {
      seen = received;
      quietSince = Clock::now();
    } else if (done && Clock::now() - quietSince > 300ms) {
      QCoreApplication::quit();
    }
  });
  watch.start(20);
  QCoreApplication::exec();
  sender.join();

  const long dropped = netlab::UdpCounter("RcvbufErrors") - droppedBefore;
  const long lost = sent - received;
  const double lostPercent = 100.0 * static_cast<double>(lost) / static_cast<double>(sent);
  std::printf(
      "SO_RCVBUFFORCE %s%s; receive buffer granted %d bytes; the endpoint's thread %s\n"
      "%ld ArtDmx sent in %.2f s (%.0f/s), event loop blocked %d ms of every %d ms\n"
      "received %ld, lost %ld (%.2f %%); the kernel counted %ld dropped for a full queue; the "
      "endpoint's thread took %llu while the event loop was behind and dropped %llu\n",
      MayForceReceiveBuffer() ? "allowed" : "refused",
      options.rmemMax > 0 ? (", ceiling simulated at " + std::to_string(options.rmemMax)).c_str()
                          : "",
      udp.SocketReceiveBufferSize(), ReaderRunsAhead() ? "runs ahead of ordinary work" : "does not",
      sent.load(), std::chrono::duration<double>(sending).count(),
      static_cast<double>(sent) / std::chrono::duration<double>(sending).count(), options.blockedMs,
      options.periodMs, received, lost, lostPercent, dropped,
      static_cast<unsigned long long>(udp.ReceiveRescued()),
      static_cast<unsigned long long>(udp.ReceiveDropped()));
  if (!options.jsonPath.empty()) {
    if (FILE* json = std::fopen(options.jsonPath.c_str(), "w")) {
      std::fprintf(json,
                   "{\"sent\": %ld, \"received\": %ld, \"lost_percent\": %.4f, "
                   "\"receive_buffer_bytes\": %d, \"rate\": %.0f}\n",
                   sent.load(), received, lostPercent, udp.SocketReceiveBufferSize(),
                   static_cast<double>(sent) / std::chrono::duration<double>(sending).count());
      std::fclose(json);
    }
  }
  return 0;
}
