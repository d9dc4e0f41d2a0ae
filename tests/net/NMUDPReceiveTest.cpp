#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

#include "Reception.h"
#include "net/NMUDP.h"
#include "netlab/Lab.h"
#include "netlab/Node.h"
#include "netlab/OwnSocket.h"
#include "netlab/UdpCounters.h"
#include "netlab/UdpSocket.h"

namespace net {
namespace {

using namespace std::chrono_literals;

std::vector<std::uint8_t> Pattern(std::size_t size) {
  std::vector<std::uint8_t> bytes(size);
  for (std::size_t i = 0; i < size; ++i) {
    bytes[i] = static_cast<std::uint8_t>(i);
  }
  return bytes;
}

class NMUDPReceive : public testing::Test {
 protected:
  NMUDPReceive() {
    EXPECT_TRUE(udp.setLocalPort(6454).bound);
    RecordReceptions(udp, received);
  }

  void SendFromNode(std::span<const std::uint8_t> bytes) {
    ASSERT_TRUE(node.SendTo(netlab::kPc192, 6454, bytes));
  }

  NMUDP udp;
  netlab::UdpSocket node = netlab::InNode([] { return netlab::UdpSocket(6454); });
  std::vector<Reception> received;
};

class NMUDPDatagramSize : public NMUDPReceive, public testing::WithParamInterface<std::size_t> {};

// Up to 2048 bytes a datagram is delivered whole; a longer one is not cut to size but
// reported with a negative count, and none of its bytes are handed out.
TEST_P(NMUDPDatagramSize, IsDeliveredWholeOrReportedTooLong) {
  const std::size_t size = GetParam();
  const bool fits = size <= NMUDP::kReceiveBufferSize;
  SendFromNode(Pattern(size));

  ASSERT_TRUE(QTest::qWaitFor([&] { return !received.empty(); }, 1000));
  const Reception expected{fits ? static_cast<int>(size) : -1, netlab::kNode192, 6454,
                           fits ? Pattern(size) : std::vector<std::uint8_t>()};
  EXPECT_EQ(received, std::vector<Reception>{expected});
}

INSTANTIATE_TEST_SUITE_P(Sizes, NMUDPDatagramSize,
                         testing::Values(1, 530, 2047, 2048, 2049, 4000, 65507));

TEST_F(NMUDPReceive, ReadDatagramCopiesNoMoreThanTheDestinationHolds) {
  std::vector<std::uint8_t> small(10, 0xEE);
  int count = 0;
  udp.OnDataReceived = [&](int, const std::string&, int) { count = udp.ReadDatagram(small); };
  SendFromNode(Pattern(530));

  ASSERT_TRUE(QTest::qWaitFor([&] { return count != 0; }, 1000));
  EXPECT_EQ(count, 530);
  EXPECT_EQ(small, Pattern(10));
}

// The GUI thread may be busy (a repaint, a message box, a pause of the test pattern) while a
// controller streams ArtDmx. Even with the receive buffer an ordinary user is granted, a few
// hundred datagrams' worth, the whole burst must be delivered: the endpoint's own reading
// thread takes it from the kernel and keeps it until the GUI thread is back.
TEST_F(NMUDPReceive, BurstWhileTheGuiThreadIsBlockedIsDeliveredWholeWithAnOrdinaryUsersBuffer) {
  constexpr int kDatagrams = 5000;
  constexpr std::size_t kArtDmxSize = 530;
  // What a stock Debian grants an ordinary user (net.core.rmem_max), which the kernel doubles.
  constexpr int kOrdinaryCeiling = 212992;
  ASSERT_TRUE(netlab::LimitReceiveBuffer(netlab::OwnUdpSocketBoundTo(6454), kOrdinaryCeiling));
  ASSERT_LE(udp.SocketReceiveBufferSize(), 2 * kOrdinaryCeiling);
  const long dropped = netlab::UdpCounter("RcvbufErrors");

  // 50 000 datagrams a second, a busy show network's worst, for 100 ms of the 200 ms the
  // GUI thread is blocked: fifteen times what the kernel's queue holds.
  std::thread sender([this] {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kDatagrams; ++i) {
      std::this_thread::sleep_until(start + i * 20us);
      std::vector<std::uint8_t> dmx = Pattern(kArtDmxSize);
      dmx[0] = static_cast<std::uint8_t>(i >> 8);
      dmx[1] = static_cast<std::uint8_t>(i);
      node.SendTo(netlab::kPc192, 6454, dmx);
    }
  });
  std::this_thread::sleep_for(200ms);
  sender.join();

  ASSERT_TRUE(QTest::qWaitFor([&] { return received.size() >= kDatagrams; }, 5000))
      << received.size() << " of " << kDatagrams << " delivered; the endpoint dropped "
      << udp.ReceiveDropped() << ", the kernel " << netlab::UdpCounter("RcvbufErrors") - dropped;
  QTest::qWait(50);
  // Most of the burst came while the GUI thread slept: the endpoint's thread took it.
  EXPECT_GT(udp.ReceiveRescued(), kDatagrams / 2);
  ASSERT_EQ(received.size(), static_cast<std::size_t>(kDatagrams));
  for (int i = 0; i < kDatagrams; ++i) {
    const Reception& r = received[static_cast<std::size_t>(i)];
    ASSERT_EQ(r.numberBytes, static_cast<int>(kArtDmxSize)) << "datagram " << i;
    ASSERT_EQ(r.bytes[0] << 8 | r.bytes[1], i) << "out of order";
  }
}

// Where each datagram came in, as the PC sees it: one interface per lab network, and a
// broadcast on a network comes in on that network's interface like a datagram to the PC's
// own address does.
struct Arrival {
  const char* destination;  // sent to, from the node
  const char* fromIp;       // the node's address on that network
  const char* interface;    // the PC's interface on it
};

TEST_F(NMUDPReceive, ArrivalInterfaceNamesTheInterfaceOfTheDatagramBeingDelivered) {
  const std::vector<Arrival> arrivals{{netlab::kPc192, netlab::kNode192, "pc-192"},
                                      {netlab::kPc2, netlab::kNode2, "pc-2"},
                                      {netlab::kBroadcast192, netlab::kNode192, "pc-192"},
                                      {netlab::kBroadcast2, netlab::kNode2, "pc-2"},
                                      {netlab::kPc10, netlab::kNode10, "pc-10"},
                                      {netlab::kPc2, netlab::kNode2, "pc-2"}};
  EXPECT_EQ(udp.ArrivalInterface(), "");
  std::vector<std::pair<std::string, std::string>> delivered;  // sender, interface
  udp.OnDataReceived = [&](int, const std::string& fromIp, int) {
    delivered.emplace_back(fromIp, udp.ArrivalInterface());
  };
  // One at a time, so that each delivery is a fresh datagram after one from elsewhere.
  for (const Arrival& arrival : arrivals) {
    SCOPED_TRACE(arrival.destination);
    const std::size_t before = delivered.size();
    ASSERT_TRUE(node.SendTo(arrival.destination, 6454, Pattern(14)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return delivered.size() > before; }, 1000));
    ASSERT_EQ(delivered.size(), before + 1);
    EXPECT_EQ(delivered.back(),
              std::make_pair(std::string(arrival.fromIp), std::string(arrival.interface)));
    // It holds after the delivery, until the next datagram.
    EXPECT_EQ(udp.ArrivalInterface(), arrival.interface);
  }
}

// A flood must not hold the GUI thread: after reading for a bounded time the endpoint goes
// back to the event loop, so that timers, input and painting run between batches, and the
// notifier brings the rest. Every datagram is still delivered, once and in order.
TEST_F(NMUDPReceive, QueueIsReadInBatchesWithTheEventLoopRunningBetween) {
  // Each delivery here takes at least a millisecond, so a batch holds no more than this.
  constexpr auto kPerDelivery = 1ms;
  constexpr int kMostPerBatch = NMUDP::kLongestReadPerNotification / kPerDelivery + 1;
  constexpr int kDatagrams = 4 * kMostPerBatch;
  std::optional<std::size_t> deliveredWhenTheLoopRan;
  udp.OnDataReceived = [&, record = udp.OnDataReceived](int numberBytes, const std::string& fromIp,
                                                        int port) {
    record(numberBytes, fromIp, port);
    if (received.size() == 1) {
      QMetaObject::invokeMethod(
          QCoreApplication::instance(), [&] { deliveredWhenTheLoopRan = received.size(); },
          Qt::QueuedConnection);
    }
    std::this_thread::sleep_for(kPerDelivery);
  };
  // The whole queue is there before the endpoint hears of the first datagram.
  for (int i = 0; i < kDatagrams; ++i) {
    SendFromNode(std::vector<std::uint8_t>{static_cast<std::uint8_t>(i)});
  }
  std::this_thread::sleep_for(50ms);

  ASSERT_TRUE(QTest::qWaitFor([&] { return received.size() >= kDatagrams; }, 3000))
      << received.size() << " of " << kDatagrams << " delivered";
  QTest::qWait(20);
  ASSERT_TRUE(deliveredWhenTheLoopRan);
  // The first notification's batch, and at most one more from the same pass of the loop.
  EXPECT_LE(*deliveredWhenTheLoopRan, static_cast<std::size_t>(2 * kMostPerBatch));
  ASSERT_EQ(received.size(), static_cast<std::size_t>(kDatagrams));
  for (int i = 0; i < kDatagrams; ++i) {
    ASSERT_EQ(received[static_cast<std::size_t>(i)].bytes,
              std::vector<std::uint8_t>{static_cast<std::uint8_t>(i)})
        << "datagram " << i;
  }
}

// A handler that shows a modal message box runs a nested event loop; datagrams that come
// meanwhile are delivered inside it, each once, and the interrupted delivery then goes on
// cleanly.
TEST_F(NMUDPReceive, DeliveryGoesOnInsideANestedEventLoop) {
  std::vector<std::pair<int, std::uint8_t>> log;  // nesting depth, first byte read
  int depth = 0;
  udp.OnDataReceived = [&](int numberBytes, const std::string&, int) {
    std::vector<std::uint8_t> bytes(NMUDP::kReceiveBufferSize);
    ASSERT_EQ(udp.ReadDatagram(bytes), numberBytes);
    log.emplace_back(depth, bytes[0]);
    if (bytes[0] != 'A') {
      return;
    }
    ++depth;
    QEventLoop modal;
    QTimer::singleShot(2000, &modal, &QEventLoop::quit);
    SendFromNode(std::vector<std::uint8_t>{'B'});
    SendFromNode(std::vector<std::uint8_t>{'C'});
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &modal, [&] {
      if (log.size() == 3) {
        modal.quit();
      }
    });
    poll.start(5);
    modal.exec();
    --depth;
    // What the handler reads after the nested loop is the last datagram received.
    EXPECT_EQ(udp.ReadDatagram(bytes), 1);
    EXPECT_EQ(bytes[0], 'C');
  };
  SendFromNode(std::vector<std::uint8_t>{'A', 'A'});

  ASSERT_TRUE(QTest::qWaitFor([&] { return log.size() >= 3 && depth == 0; }, 3000));
  QTest::qWait(100);
  EXPECT_EQ(log, (std::vector<std::pair<int, std::uint8_t>>{{0, 'A'}, {1, 'B'}, {1, 'C'}}));
}

std::string OwnProgramName() {
  std::ifstream comm("/proc/self/comm");
  std::string name;
  std::getline(comm, name);
  return name;
}

// A socket bound to 0.0.0.0:port the way programs that mean to share their port bind it.
class SharingSocket {
 public:
  explicit SharingSocket(int port) : fd_(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
    const int on = 1;
    setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    setsockopt(fd_, SOL_SOCKET, SO_REUSEPORT, &on, sizeof on);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(static_cast<std::uint16_t>(port));
    EXPECT_EQ(bind(fd_, reinterpret_cast<const sockaddr*>(&local), sizeof local), 0);
  }
  ~SharingSocket() { close(fd_); }
  SharingSocket(const SharingSocket&) = delete;
  SharingSocket& operator=(const SharingSocket&) = delete;

 private:
  int fd_;
};

// Even a holder that offers to share the port is reported: sharing it would split the
// controller's answers between the two programs.
TEST(NMUDPLocalPort, TakenPortNamesItsHolderAndSendsStillGoOut) {
  std::optional<SharingSocket> holder(std::in_place, 6454);
  const netlab::UdpSocket node = netlab::InNode([] { return netlab::UdpSocket(6454); });
  NMUDP udp;

  const session::BindOutcome outcome = udp.setLocalPort(6454);
  EXPECT_FALSE(outcome.bound);
  EXPECT_EQ(outcome.holder, OwnProgramName() + " (PID " + std::to_string(getpid()) + ")");
  EXPECT_EQ(udp.LocalPort(), 6454);

  udp.setRemoteHost(netlab::kNode192);
  udp.SendDatagram(Pattern(14), session::Traffic::Stream);
  const std::optional<netlab::Datagram> arrived = node.Receive(1s);
  ASSERT_TRUE(arrived);
  EXPECT_EQ(arrived->bytes, Pattern(14));
  EXPECT_NE(arrived->fromPort, 6454);

  holder.reset();
  EXPECT_TRUE(udp.setLocalPort(6454).bound);
}

TEST(NMUDPLocalPort, PortOutsideTheRangeIsNotBound) {
  NMUDP udp;
  for (const int port : {-1, 65536}) {
    const session::BindOutcome outcome = udp.setLocalPort(port);
    EXPECT_FALSE(outcome.bound) << port;
    EXPECT_EQ(outcome.holder, "") << port;
  }
}

}  // namespace
}  // namespace net
