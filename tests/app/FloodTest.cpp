// A controller gone wild, or a broken neighbour, floods the program with datagrams as fast
// as the lab's link carries them: valid ArtDmx on sixteen universes mixed with packets
// that are cut short, carry a wrong ID, a bad length, or are plain junk. Meanwhile the
// program must go on answering the polls of other consoles, its window's timers must go on
// firing, it must keep the last levels each universe was sent, and it must not grow.
#include <gtest/gtest.h>
#include <malloc.h>

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ProgramDriving.h"
#include "app/SetupProgram.h"
#include "artnet/ArtNetHeader.h"
#include "artnet/ArtPollPacket.h"
#include "artnet/DmxPacket.h"
#include "artnet/UniverseStore.h"
#include "netlab/Lab.h"
#include "netlab/Node.h"
#include "netlab/UdpCounters.h"
#include "netlab/UdpSocket.h"
#include "support/Bytes.h"
#include "support/ControllerReply.h"

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer's runtime; GCC ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

using namespace std::chrono_literals;
using namespace testing_support;
using Clock = std::chrono::steady_clock;

constexpr int kFloodDatagrams = 200'000;
constexpr int kFloodUniverses = 16;
// Another console polls this often while the flood runs, and wants its answer this soon.
constexpr auto kPollPeriod = 100ms;
constexpr auto kPollAnswerLimit = 100ms;
#if defined(__SANITIZE_ADDRESS__)
// Instrumented, the program reads hardly faster than the instrumented sender sends; on two
// cores shared with another test it falls behind, its queue fills, and a poll waits up to
// 220 ms or is dropped with the flood. The answers are measured and shown, not checked.
constexpr bool kPollAnswersChecked = false;
#else
constexpr bool kPollAnswersChecked = true;
#endif
// A timer of the window's kind (Timer1 ticks every 200 ms) may come this late at most
// before the operator sees a window that has stopped.
constexpr int kTimerPeriodMs = 200;
constexpr auto kTimerGapLimit = 250ms;
// Once the flood has run a while the heap has settled; what grows beyond this in the
// second half, 100 000 datagrams, is memory kept per datagram (10 bytes each would show).
constexpr long kGrowthLimitKiB = 1024;

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer keeps freed blocks in a quarantine of up to 256 MiB before reusing
// them, so the resident memory grows with every allocation, kept or not. What the program
// still holds is the allocator's count of live bytes.
constexpr bool kResidentMemoryTellsLeaks = false;
long HeapInUseKiB() {
  return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
}
#else
constexpr bool kResidentMemoryTellsLeaks = true;
long HeapInUseKiB() {
  return static_cast<long>(mallinfo2().uordblks / 1024);
}
#endif

double Milliseconds(Clock::duration span) {
  return std::chrono::duration<double, std::milli>(span).count();
}

// The process's resident memory (VmRSS), in KiB.
long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

// The UDP counters of the calling thread's network namespace: on the test's main thread,
// the pc's, where the program's socket is.
struct UdpCounters {
  long inDatagrams = 0;   // read by some socket's owner
  long rcvbufErrors = 0;  // dropped because the socket's receive queue was full
};

UdpCounters ReadUdpCounters() {
  return {netlab::UdpCounter("InDatagrams"), netlab::UdpCounter("RcvbufErrors")};
}

// The levels each flooded universe is sent last, after the flood, unlike any the flood
// itself sends.
std::array<std::uint8_t, 512> FinalLevels(int universe) {
  std::array<std::uint8_t, 512> levels{};
  for (std::size_t c = 0; c < levels.size(); ++c)
    levels[c] = static_cast<std::uint8_t>(universe * 31 + static_cast<int>(c) * 7 + 11);
  return levels;
}

// The flood, one datagram after the other into a reused buffer. Three in four are valid
// ArtDmx, Net 0, universes 0 to 15 in turn, with levels that change from frame to frame.
// The fourth is broken, in turn: cut short before the levels; a wrong ID byte; a length
// above 512 or more than the datagram holds; random junk. The broken ones that carry
// levels name universes 16 to 31, so that levels taken from them would show there.
class Flood {
 public:
  std::span<const std::uint8_t> Next() {
    const int index = index_++;
    if (index % 4 != 3) return NextValid();
    const int broken = index / 4;
    const int variant = broken / 4;
    std::copy(valid_.bytes().begin(), valid_.bytes().end(), buffer_.begin());
    switch (broken % 4) {
      case 0:  // 1 to 17 bytes: the header or less, never the levels
        return std::span(buffer_).first(static_cast<std::size_t>(1 + variant % 17));
      case 1:  // one byte of "Art-Net" and its zero changed
        Poison(variant);
        buffer_[static_cast<std::size_t>(variant % 8)] ^= 0x20;
        return std::span(buffer_).first(artnet::DmxPacket::kSize);
      case 2: {
        Poison(variant);
        static constexpr std::array<std::uint16_t, 3> kLengths{513, 0xFFFF, 512};
        const std::uint16_t length = kLengths[static_cast<std::size_t>(variant % 3)];
        buffer_[artnet::DmxPacket::LengthHi.offset] = static_cast<std::uint8_t>(length >> 8);
        buffer_[artnet::DmxPacket::Length.offset] = static_cast<std::uint8_t>(length);
        // The length 512 comes in a datagram that holds only 400 of its levels.
        return std::span(buffer_).first(length == 512 ? artnet::DmxPacket::Data.offset + 400
                                                      : artnet::DmxPacket::kSize);
      }
      default: {
        const std::size_t size = std::uniform_int_distribution<std::size_t>(1, 600)(random_);
        for (std::size_t i = 0; i < size; ++i)
          buffer_[i] = static_cast<std::uint8_t>(random_());
        return std::span(buffer_).first(size);
      }
    }
  }

 private:
  std::span<const std::uint8_t> NextValid() {
    const int frame = valid_frames_++;
    valid_.fillHeader();
    valid_.setSubUni(static_cast<std::uint8_t>(frame % kFloodUniverses));
    std::array<std::uint8_t, 512> levels{};
    for (std::size_t c = 0; c < levels.size(); ++c)
      levels[c] = static_cast<std::uint8_t>(frame / kFloodUniverses + static_cast<int>(c));
    valid_.setData(levels);
    return valid_.bytes();
  }

  // Points a broken ArtDmx at a universe outside the flooded ones, with levels of its own.
  void Poison(int variant) {
    buffer_[artnet::DmxPacket::SubUni.offset] =
        static_cast<std::uint8_t>(kFloodUniverses + variant % kFloodUniverses);
    std::fill_n(buffer_.begin() + artnet::DmxPacket::Data.offset, artnet::DmxPacket::Data.width,
                std::uint8_t{0xEE});
  }

  artnet::DmxPacket valid_;
  std::array<std::uint8_t, 2048> buffer_{};
  std::mt19937 random_{6454};
  int index_ = 0;
  int valid_frames_ = 0;
};

struct PollFigures {
  int sent = 0;
  int answered = 0;
  Clock::duration worst{};
};

// Another console on the node's side polls the program every kPollPeriod from a socket of
// its own; the answer comes to the node's port 6454, where `controller` listens. After
// `floodSent` is set one last poll goes out: it queues behind the whole flood, so its
// answer tells that the program has read everything.
PollFigures PollDuringFlood(const netlab::UdpSocket& poller, const netlab::UdpSocket& controller,
                            const std::atomic<bool>& floodSent) {
  artnet::ArtPollPacket poll;
  poll.fill();
  PollFigures figures;
  Clock::time_point next = Clock::now();
  for (;;) {
    const bool last = floodSent.load();
    while (controller.Receive(0ms)) {
      // An answer that came too late for an earlier poll is not this one's.
    }
    const Clock::time_point sent = Clock::now();
    EXPECT_TRUE(poller.SendTo(netlab::kPc192, 6454, poll.bytes()));
    ++figures.sent;
    const Clock::time_point deadline = sent + 2s;
    for (Clock::time_point now = sent; now < deadline; now = Clock::now()) {
      const auto answer =
          controller.Receive(std::chrono::ceil<std::chrono::milliseconds>(deadline - now));
      if (answer && artnet::ReadOpCode(answer->bytes) == artnet::OpPollReply) {
        ++figures.answered;
        figures.worst = std::max(figures.worst, Clock::now() - sent);
        break;
      }
    }
    if (last) return figures;
    // A late answer delays the next poll rather than bunching the ones after it.
    next = std::max(next + kPollPeriod, Clock::now());
    std::this_thread::sleep_until(next);
  }
}

TEST(Flood, PollsAreAnsweredTimersFireTheLastLevelsAreKeptAndMemoryStaysFlat) {
  netlab::UdpSocket controller = netlab::InNode([] { return netlab::UdpSocket(6454); });
  const netlab::UdpSocket flooder = netlab::InNode([] { return netlab::UdpSocket(0); });
  const netlab::UdpSocket poller = netlab::InNode([] { return netlab::UdpSocket(0); });
  app::SetupProgram program;
  program.start();
  OperatorAtWindow technician;

  // The controller answers the program's poll, so that the program takes in ArtDmx.
  {
    const Repeatedly controllerSide([&] {
      while (auto datagram = controller.Receive(0ms)) {
        if (artnet::ReadOpCode(datagram->bytes) == artnet::OpPoll)
          controller.SendTo(netlab::kPc192, 6454, ControllerReply{}.bytes());
      }
    });
    ASSERT_TRUE(technician.waitFor(
        [&] { return technician.text("ShowSN") == QStringLiteral("SN:12345"); }, 3000))
        << technician.text("Label1").toStdString();
  }

  const int countedBefore = technician.text("Label2").toInt();
  const UdpCounters before = ReadUdpCounters();
  const long residentBefore = ResidentKiB();
  const long heapBefore = HeapInUseKiB();
  std::atomic<long> residentMiddle{0};
  std::atomic<long> heapMiddle{0};
  std::atomic<bool> floodSent{false};
  Clock::duration floodSending{};

  std::vector<Clock::time_point> ticks;
  QTimer windowTimer;
  windowTimer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&windowTimer, &QTimer::timeout, [&] { ticks.push_back(Clock::now()); });
  bool timedOut = false;
  Later(40000, [&] {
    timedOut = true;
    QApplication::quit();
  });

  const Clock::time_point floodStart = Clock::now();
  ticks.push_back(floodStart);
  windowTimer.start(kTimerPeriodMs);
  std::thread sender([&] {
    Flood flood;
    for (int i = 0; i < kFloodDatagrams; ++i) {
      if (i == kFloodDatagrams / 2) {
        residentMiddle = ResidentKiB();
        heapMiddle = HeapInUseKiB();
      }
      // The link drops what it cannot carry; the sender does not care.
      static_cast<void>(flooder.SendTo(netlab::kPc192, 6454, flood.Next()));
    }
    floodSending = Clock::now() - floodStart;
    floodSent = true;
  });
  PollFigures polls;
  Clock::time_point drained;
  std::thread console([&] {
    polls = PollDuringFlood(poller, controller, floodSent);
    drained = Clock::now();
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
  });
  QApplication::exec();
  windowTimer.stop();
  // A loop held until the very end would show no late tick, only this long wait.
  ticks.push_back(Clock::now());
  sender.join();
  console.join();
  ASSERT_FALSE(timedOut);
  const long residentAfter = ResidentKiB();
  const long heapAfter = HeapInUseKiB();
  const UdpCounters after = ReadUdpCounters();
  const int countedAfter = technician.text("Label2").toInt();

  Clock::duration worstGap{};
  for (std::size_t i = 1; i < ticks.size(); ++i)
    worstGap = std::max(worstGap, ticks[i] - ticks[i - 1]);

  // The last levels of each universe, one datagram a millisecond: nothing may be lost now.
  artnet::DmxPacket last;
  for (int universe = 0; universe < kFloodUniverses; ++universe) {
    last.fillHeader();
    last.setSubUni(static_cast<std::uint8_t>(universe));
    last.setData(FinalLevels(universe));
    ASSERT_TRUE(flooder.SendTo(netlab::kPc192, 6454, last.bytes()));
    std::this_thread::sleep_for(1ms);
  }
  const artnet::UniverseStore& store = program.universeStore();
  technician.waitFor(
      [&] {
        const auto expected = FinalLevels(kFloodUniverses - 1);
        return std::ranges::equal(store.universe(kFloodUniverses - 1), expected);
      },
      2000);

  std::cout << "flood: " << kFloodDatagrams << " datagrams sent in " << Milliseconds(floodSending)
            << " ms, read by the program " << after.inDatagrams - before.inDatagrams
            << ", dropped for a full receive queue " << after.rcvbufErrors - before.rcvbufErrors
            << ", counted by the session " << countedAfter - countedBefore << "; all read "
            << Milliseconds(drained - floodStart) << " ms after the start\n"
            << "polls: " << polls.sent << " sent, " << polls.answered
            << " answered, the slowest in " << Milliseconds(polls.worst) << " ms"
            << (kPollAnswersChecked ? "" : " (not checked in this build)") << "\n"
            << "timer (" << kTimerPeriodMs << " ms): " << ticks.size() - 2
            << " ticks, the longest gap " << Milliseconds(worstGap) << " ms\n"
            << "resident memory: " << residentBefore << " KiB before, " << residentMiddle
            << " KiB in the middle, " << residentAfter << " KiB after; heap in use " << heapBefore
            << ", " << heapMiddle << ", " << heapAfter << " KiB\n";

  if (kPollAnswersChecked) {
    EXPECT_EQ(polls.answered, polls.sent);
    EXPECT_LE(polls.worst, kPollAnswerLimit);
  }
  EXPECT_LE(worstGap, kTimerGapLimit);
  EXPECT_LE(heapAfter - heapMiddle, kGrowthLimitKiB);
  if (kResidentMemoryTellsLeaks) {
    EXPECT_LE(residentAfter - residentMiddle, kGrowthLimitKiB);
  }
  for (int universe = 0; universe < kFloodUniverses; ++universe) {
    EXPECT_TRUE(
        SameBytes(store.universe(static_cast<std::uint8_t>(universe)), FinalLevels(universe)))
        << "universe " << universe;
  }
  // Levels taken from a broken packet would show in universes 16 to 31; no other was sent any.
  const std::array<std::uint8_t, 512> silent{};
  for (int universe = kFloodUniverses; universe < 256; ++universe) {
    EXPECT_TRUE(SameBytes(store.universe(static_cast<std::uint8_t>(universe)), silent))
        << "universe " << universe;
  }
  EXPECT_EQ(technician.text("ShowSN"), QStringLiteral("SN:12345"));
  EXPECT_TRUE(technician.messages.empty());
}

}  // namespace
