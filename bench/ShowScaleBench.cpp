// The program on a big show network: a console sends 256 universes at 44 frames a second
// (11 264 ArtDmx datagrams a second, 530 bytes each, Port-Addresses 0 to 255, from one
// address, every level changing every frame) while the universe view is open and a few of
// its rows show their levels. It measures the CPU the program takes, as a share of one
// core, and how many of the datagrams sent the program did not take in.
//
// The whole program (app::SetupProgram, as artnet-setup builds it) runs in this process on
// the offscreen platform, in the lab's pc namespace; the universe view is opened with the
// main window's button and its rows chosen as the operator would. The console is a thread
// of this process with its socket on the lab's node side. The program's CPU is the
// process's less that thread's own, both read by the thread at the ends of the measured
// window, so that the console's work does not count. The kernel's delivery of a datagram
// over the lab's veth pair runs in the sending thread, so it does not count either: on a
// real network the adapter's interrupt does that work.
//
// It sends, so it runs only inside the network lab (it enters one by itself):
//   tools/netlab run -- build/default/bench/show_scale_bench
// --seconds S sets the measured window (10 unless told), --chosen N the rows whose levels
// are shown (4), --json FILE writes the figures for scripts/bench.sh. The program's
// settings are kept in a folder of the run's own, not the person's.
#include <time.h>

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "ProgramWindows.h"
#include "app/SetupProgram.h"
#include "artnet/DmxPacket.h"
#include "artnet/Ipv4.h"
#include "netlab/Lab.h"
#include "netlab/Node.h"
#include "netlab/UdpCounters.h"
#include "netlab/UdpSocket.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kUniverses = 256;
constexpr int kFramesPerSecond = 44;
// Start-up work (building the windows, the first paint, the first poll) is no part of it.
constexpr auto kSettle = 2s;
// After the rows are chosen: their levels' first layout is no part of it either.
constexpr auto kChosenSettle = 1s;
// Longest wait for the universe view to list every universe once the console sends.
constexpr auto kRowsLimit = 5s;
// The program has taken in all it will when nothing more has come for this long.
constexpr auto kQuiet = 300ms;

struct Options {
  double seconds = 10.0;
  int chosen = 4;
  std::string jsonPath;  // empty: no JSON
};

Options ReadOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view name = argv[i];
    const char* value = argv[i + 1];
    if (name == "--seconds") {
      options.seconds = std::atof(value);
    } else if (name == "--chosen") {
      options.chosen = std::atoi(value);
    } else if (name == "--json") {
      options.jsonPath = value;
    } else {
      std::fprintf(stderr, "usage: %s [--seconds S] [--chosen N] [--json FILE]\n", argv[0]);
      std::exit(2);
    }
  }
  if (argc % 2 == 0 || options.seconds <= 0 || options.chosen < 1 || options.chosen > kUniverses) {
    std::fprintf(stderr, "usage: %s [--seconds S>0] [--chosen 1..256] [--json FILE]\n", argv[0]);
    std::exit(2);
  }
  return options;
}

double CpuSeconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// CPU of the whole process and of the calling thread, and the wall clock, at one moment.
struct Reading {
  double process = 0;
  double thread = 0;
  Clock::time_point wall;
};

Reading ReadNow() {
  return {CpuSeconds(CLOCK_PROCESS_CPUTIME_ID), CpuSeconds(CLOCK_THREAD_CPUTIME_ID), Clock::now()};
}

// A console: every universe a frame at a steady rate, all of a frame's universes together,
// each universe with its own sequence, every level a step up from the frame before.
class Console {
 public:
  explicit Console(const netlab::UdpSocket& socket) : socket_(socket) {}

  // Sends one frame of every universe; returns how many datagrams the system took.
  long sendFrame(long frame) {
    long sent = 0;
    std::array<std::uint8_t, 512> levels{};
    for (int universe = 0; universe < kUniverses; ++universe) {
      artnet::DmxPacket& packet = packets_[static_cast<std::size_t>(universe)];
      packet.fillHeader();
      packet.setSubUni(static_cast<std::uint8_t>(universe));
      for (std::size_t channel = 0; channel < levels.size(); ++channel)
        levels[channel] = static_cast<std::uint8_t>(frame + universe + static_cast<long>(channel));
      packet.setData(levels);
      if (socket_.SendTo(netlab::kPc192, 6454, packet.bytes())) ++sent;
    }
    return sent;
  }

 private:
  const netlab::UdpSocket& socket_;
  std::array<artnet::DmxPacket, kUniverses> packets_{};
};

// Frames the program has taken in from `sender` on every universe.
long FramesTakenIn(const app::SetupProgram& program, artnet::Ipv4 sender) {
  long frames = 0;
  for (const watch::UniverseStream& stream : program.watch().universes().streams())
    if (stream.sender == sender) frames += static_cast<long>(stream.frames);
  return frames;
}

// Chooses `count` rows spread over the universe view's table, as the operator would with
// the Ctrl key held; false when the table does not list every universe yet.
bool ChooseRows(QTableView& table, int count) {
  QAbstractItemModel& rows = *table.model();
  if (rows.rowCount() < kUniverses) return false;
  for (int i = 0; i < count; ++i) {
    table.selectionModel()->select(rows.index(i * kUniverses / count, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
  return true;
}

int Fail(const char* why) {
  std::fprintf(stderr, "%s\n", why);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  netlab::EnterLab(argc, argv);
  const Options options = ReadOptions(argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const QTemporaryDir settings;
  if (!settings.isValid()) return Fail("no folder for the program's settings");
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
  QApplication application(argc, argv);

  const netlab::UdpSocket consoleSocket = netlab::InNode([] { return netlab::UdpSocket(0); });
  const artnet::Ipv4 consoleAddress = *artnet::Ipv4::Parse(netlab::kNode192);

  app::SetupProgram program;
  program.start();
  RunEventsFor(kSettle);
  QWidget* main = TopLevel("TForm1");
  auto* open = main ? main->findChild<QPushButton*>(QStringLiteral("OpenUniverses")) : nullptr;
  if (open == nullptr) return Fail("the universe view's button was not found");
  open->click();
  RunEventsFor(500ms);
  QWidget* view = TopLevel("UniverseWindow");
  auto* table = view ? view->findChild<QTableView*>(QStringLiteral("Universes")) : nullptr;
  auto* levels = view ? view->findChild<QTableView*>(QStringLiteral("Levels")) : nullptr;
  if (table == nullptr || levels == nullptr || !view->isVisible())
    return Fail("the universe view did not open");

  const long rcvbufErrorsBefore = netlab::UdpCounter("RcvbufErrors");
  const long inErrorsBefore = netlab::UdpCounter("InErrors");
  std::atomic<bool> chosen{false};
  std::atomic<bool> done{false};
  std::atomic<long> sent{0};
  long notTaken = 0;
  Reading start;
  Reading end;

  std::thread console([&] {
    Console sender(consoleSocket);
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / kFramesPerSecond));
    const auto window =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options.seconds));
    const Clock::time_point first = Clock::now();
    std::optional<Clock::time_point> measureFrom;
    for (long frame = 0;; ++frame) {
      const Clock::time_point due = first + frame * period;
      std::this_thread::sleep_until(due);
      if (!measureFrom && chosen) measureFrom = due + kChosenSettle;
      if (measureFrom && due >= *measureFrom && start.process == 0) start = ReadNow();
      if (start.process != 0 && due >= start.wall + window) break;
      // Never longer than the rows may take to appear, the settling and the window.
      if (due - first > kRowsLimit + kChosenSettle + window + 1s) break;
      const long taken = sender.sendFrame(frame);
      sent += taken;
      notTaken += kUniverses - taken;
    }
    end = ReadNow();
    done = true;
  });

  // Chooses the rows once they are listed, then waits for the console to finish and the
  // program to take in what is still on its way.
  bool rowsMissing = false;
  const Clock::time_point begun = Clock::now();
  long seen = -1;
  Clock::time_point quietSince = Clock::now();
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (!chosen) {
      if (ChooseRows(*table, options.chosen)) {
        chosen = true;
      } else if (Clock::now() - begun > kRowsLimit) {
        rowsMissing = true;
        QApplication::quit();
      }
      return;
    }
    const long frames = FramesTakenIn(program, consoleAddress);
    if (frames != seen) {
      seen = frames;
      quietSince = Clock::now();
    } else if (done && Clock::now() - quietSince > kQuiet) {
      QApplication::quit();
    }
  });
  watch.start(50);
  QApplication::exec();
  // The console stops by itself within its bound.
  console.join();
  if (rowsMissing) return Fail("the universe view did not list every universe in time");
  if (start.process == 0) return Fail("the console ended before the measured window began");

  const int levelColumns = levels->model()->columnCount();
  const long received = FramesTakenIn(program, consoleAddress);
  const long lost = sent - received;
  const double lostPercent = 100.0 * static_cast<double>(lost) / static_cast<double>(sent);
  const long rcvbufErrors = netlab::UdpCounter("RcvbufErrors") - rcvbufErrorsBefore;
  const long inErrors = netlab::UdpCounter("InErrors") - inErrorsBefore;
  const double wall = std::chrono::duration<double>(end.wall - start.wall).count();
  const double senderCpu = end.thread - start.thread;
  const double programCpu = end.process - start.process - senderCpu;
  const double cpuPercent = 100.0 * programCpu / wall;
  std::printf(
      "%d universes at %d frames/s from %s, the universe view open with %d rows' levels shown "
      "(%d columns)\n"
      "program CPU %.3f s in %.2f s: %.2f %% of one core (the console's thread %.3f s, left "
      "out)\n"
      "sent %ld (%ld not taken by the system), taken in by the program %ld, lost %ld (%.2f %%); "
      "the kernel counted %ld dropped for a full queue, %ld receive errors\n",
      kUniverses, kFramesPerSecond, netlab::kNode192, options.chosen, levelColumns, programCpu,
      wall, cpuPercent, senderCpu, sent.load(), notTaken, received, lost, lostPercent, rcvbufErrors,
      inErrors);
  if (!options.jsonPath.empty()) {
    if (FILE* json = std::fopen(options.jsonPath.c_str(), "w")) {
      std::fprintf(json,
                   "{\"cpu_percent\": %.4f, \"program_cpu_seconds\": %.4f, \"wall_seconds\": "
                   "%.4f, \"sender_cpu_seconds\": %.4f, \"sent\": %ld, \"received\": %ld, "
                   "\"lost_percent\": %.4f, \"rcvbuf_errors\": %ld, \"in_errors\": %ld, "
                   "\"chosen\": %d}\n",
                   cpuPercent, programCpu, wall, senderCpu, sent.load(), received, lostPercent,
                   rcvbufErrors, inErrors, options.chosen);
      std::fclose(json);
    }
  }
  return 0;
}
