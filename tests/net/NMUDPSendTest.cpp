#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QTest>
#include <QTimer>
#include <chrono>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>

#include "Reception.h"
#include "net/NMUDP.h"
#include "net/UDPSockError.h"
#include "netlab/Lab.h"
#include "netlab/Node.h"
#include "netlab/UdpSocket.h"

namespace net {
namespace {

using namespace std::chrono_literals;

const std::vector<std::uint8_t> kArtPoll{'A', 'r',  't',  '-', 'N', 'e',  't',
                                         0,   0x00, 0x20, 0,   14,  0x02, 0};

// The what() of the exception a call throws, or "" when it throws none.
std::string ErrorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "";
}

// Whether the event loop ran during a call: a zero timer fires only if it did.
bool EventsRanDuring(const std::function<void()>& call) {
  bool ran = false;
  QTimer::singleShot(0, [&ran] { ran = true; });
  call();
  const bool ranDuring = ran;
  EXPECT_TRUE(QTest::qWaitFor([&ran] { return ran; }, 1000));
  return ranDuring;
}

class NMUDPSend : public testing::Test {
 protected:
  NMUDPSend() {
    EXPECT_TRUE(udp.setLocalPort(6454).bound);
    RecordReceptions(udp, received);
    udp.OnDataSend = [this] { ++sends; };
    udp.OnInvalidHost = [this](bool&) { ++invalidHosts; };
  }

  // Sends an ArtPoll to host:6454; returns the error's text, "" when none.
  std::string Send(const std::string& host, session::Traffic traffic = session::Traffic::Command) {
    udp.setRemoteHost(host);
    udp.setRemotePort(6454);
    return ErrorOf([&] { udp.SendDatagram(kArtPoll, traffic); });
  }

  NMUDP udp;
  netlab::UdpSocket node = netlab::InNode([] { return netlab::UdpSocket(6454); });
  std::vector<Reception> received;
  int sends = 0;
  int invalidHosts = 0;
};

TEST_F(NMUDPSend, BroadcastReachesTheNodeOnceAndComesBackToTheSender) {
  EXPECT_EQ(Send(netlab::kBroadcast2), "");

  const std::optional<netlab::Datagram> arrived = node.Receive(1s);
  ASSERT_TRUE(arrived);
  EXPECT_EQ(arrived->bytes, kArtPoll);
  EXPECT_EQ(arrived->fromIp, netlab::kPc2);
  EXPECT_EQ(arrived->fromPort, 6454);
  EXPECT_FALSE(node.Receive(200ms)) << "sent more than once";

  ASSERT_TRUE(QTest::qWaitFor([&] { return !received.empty(); }, 1000));
  QTest::qWait(100);
  EXPECT_EQ(received, (std::vector<Reception>{{14, netlab::kPc2, 6454, kArtPoll}}));
  EXPECT_EQ(sends, 1);
}

// A stream's datagrams handed over together arrive each whole and in order, from the
// program's port; to a place the network cannot carry them, each is dropped and counted.
TEST_F(NMUDPSend, AStreamsDatagramsGoTogetherInOrderOrAreEachDropped) {
  std::vector<std::vector<std::uint8_t>> frames;
  for (std::uint8_t universe = 0; universe < 16; ++universe) {
    std::vector<std::uint8_t> frame(530, universe);
    frame[0] = 'A';
    frames.push_back(frame);
  }
  const std::vector<std::span<const std::uint8_t>> datagrams(frames.begin(), frames.end());
  udp.setRemoteHost(netlab::kBroadcast192);
  udp.setRemotePort(6454);
  udp.SendDatagrams(datagrams, session::Traffic::Stream);
  for (const std::vector<std::uint8_t>& frame : frames) {
    const std::optional<netlab::Datagram> arrived = node.Receive(1s);
    ASSERT_TRUE(arrived);
    EXPECT_EQ(arrived->bytes, frame);
    EXPECT_EQ(arrived->fromPort, 6454);
  }
  EXPECT_FALSE(node.Receive(200ms)) << "sent more than once";
  EXPECT_EQ(sends, 16);

  udp.setRemoteHost("203.0.113.7");
  udp.SendDatagrams(datagrams, session::Traffic::Stream);
  EXPECT_EQ(udp.sendCounts().streamDropped, 16u);
  EXPECT_EQ(sends, 32);
  udp.setRemoteHost("0.0.0.0");
  EXPECT_THROW(udp.SendDatagrams(datagrams, session::Traffic::Stream), UDPSockError);
}

struct DestinationCase {
  std::string host;
  std::string error;      // "" when the send goes out
  std::string arrivesAs;  // the node sees it from this pc address; "" when nothing arrives

  friend void PrintTo(const DestinationCase& c, std::ostream* out) { *out << '"' << c.host << '"'; }
};

class NMUDPDestinationText : public NMUDPSend,
                             public testing::WithParamInterface<DestinationCase> {};

// Addresses written in digits are read as decimal, on the spot, without a lookup; texts that
// a resolver would still read as some address are refused rather than sent there.
TEST_P(NMUDPDestinationText, IsReadWithoutLookup) {
  const DestinationCase& c = GetParam();
  std::string error;
  EXPECT_FALSE(EventsRanDuring([&] { error = Send(c.host); }));
  EXPECT_EQ(error, c.error);

  const std::optional<netlab::Datagram> arrived = node.Receive(c.arrivesAs.empty() ? 200ms : 1s);
  EXPECT_EQ(arrived ? arrived->fromIp : "", c.arrivesAs);
  EXPECT_EQ(invalidHosts, c.error.empty() ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NMUDPDestinationText,
    testing::Values(DestinationCase{"192.168.001.255", "", netlab::kPc192},
                    DestinationCase{"192.168.001.100", "", netlab::kPc192},
                    // A classic conversion reads 010 as 8 and sends to 8.0.0.100.
                    DestinationCase{"010.000.000.100", "", netlab::kPc10},
                    // A resolver would make 10.0.0.100 of these.
                    DestinationCase{"10.100", "Host Lookup Canceled", ""},
                    DestinationCase{"0x0a.0.0.100", "Host Lookup Canceled", ""},
                    DestinationCase{"10.0.0.356", "Host Lookup Canceled", ""}));

TEST_F(NMUDPSend, HostNameIsLookedUpWhileEventsGoOn) {
  EXPECT_TRUE(EventsRanDuring([&] { EXPECT_EQ(Send("localhost"), ""); }));

  ASSERT_TRUE(QTest::qWaitFor([&] { return !received.empty(); }, 1000));
  EXPECT_EQ(received, (std::vector<Reception>{{14, "127.0.0.1", 6454, kArtPoll}}));
  EXPECT_EQ(invalidHosts, 0);
  EXPECT_EQ(sends, 1);
}

TEST_F(NMUDPSend, UnknownHostFailsAfterOneRetry) {
  EXPECT_EQ(Send("no-such-host.invalid"), "Host Lookup Canceled");
  EXPECT_EQ(invalidHosts, 1);
  EXPECT_EQ(sends, 0);
  EXPECT_THROW(udp.SendDatagram(kArtPoll, session::Traffic::Command), UDPSockError);
}

TEST_F(NMUDPSend, RetryUsesTheHostTheHandlerCorrected) {
  udp.OnInvalidHost = [this](bool& handled) {
    ++invalidHosts;
    udp.setRemoteHost(netlab::kNode192);
    handled = true;
  };
  EXPECT_EQ(Send("no-such-host.invalid"), "");
  EXPECT_EQ(invalidHosts, 1);

  const std::optional<netlab::Datagram> arrived = node.Receive(1s);
  ASSERT_TRUE(arrived);
  EXPECT_EQ(arrived->fromIp, netlab::kPc192);
}

TEST_F(NMUDPSend, NullAddressIsRefusedAndNothingSent) {
  for (const char* host : {"0.0.0.0", "000.0.0.00"}) {
    EXPECT_EQ(Send(host), "Null Remote Address") << host;
    EXPECT_EQ(Send(host, session::Traffic::Stream), "Null Remote Address") << host;
    EXPECT_THROW(udp.SendDatagram(kArtPoll, session::Traffic::Command), UDPSockError);
  }
  EXPECT_EQ(sends, 0);
  // Sent anyway, 0.0.0.0 would reach this very socket.
  QTest::qWait(200);
  EXPECT_TRUE(received.empty());
}

// Sends the network cannot carry: here there is no route to 203.0.113.7, nor to the limited
// broadcast, which is looked up as a name and resolves to itself. A poll or DMX is dropped
// without a word, as the next one follows; a command is reported as not sent, with why,
// rather than confirmed; an answer to another poller is dropped.
TEST_F(NMUDPSend, RefusedSendsAreDroppedOrReportedByWhatTheyAre) {
  for (const char* host : {"203.0.113.7", "255.255.255.255"}) {
    EXPECT_EQ(Send(host, session::Traffic::Stream), "") << host;
    EXPECT_EQ(Send(host, session::Traffic::Answer), "") << host;
    EXPECT_EQ(Send(host, session::Traffic::Command),
              " 命令没有发出！ \n没有能到达目标地址的网卡，请检查目标IP和所选网卡。")
        << host;
  }
  EXPECT_EQ(invalidHosts, 0);
  // The answer to the limited broadcast is not even tried: an answer is never looked up.
  EXPECT_EQ(udp.sendCounts().streamDropped, 2u);
  EXPECT_EQ(udp.sendCounts().answersDropped, 2u);
  EXPECT_EQ(udp.sendCounts().commandsNotSent, 2u);
  EXPECT_EQ(sends, 2);
}

// The answer to a poll goes back to whoever sent it, and the sender's address comes from
// the network: a host without an address yet polls from 0.0.0.0. An answer never throws and
// never waits for a lookup; what it cannot be sent to is dropped and counted.
TEST_F(NMUDPSend, AnswerToAnAddressItCannotGoToIsDroppedWithoutAnError) {
  for (const char* host : {"0.0.0.0", "no-such-host.invalid", "10.100", "localhost"}) {
    std::string error = "not sent";
    EXPECT_FALSE(EventsRanDuring([&] { error = Send(host, session::Traffic::Answer); })) << host;
    EXPECT_EQ(error, "") << host;
  }
  udp.setRemoteHost(netlab::kNode192);
  EXPECT_NO_THROW(udp.SendDatagram({}, session::Traffic::Answer));
  EXPECT_EQ(udp.sendCounts().answersDropped, 5u);
  EXPECT_EQ(invalidHosts, 0);
  EXPECT_EQ(sends, 0);
  EXPECT_FALSE(node.Receive(200ms));
}

// Sends `count` datagrams of `traffic` to on-link addresses where no host answers ARP
// (192.168.1.101 to .249): each waits in the kernel for seconds, holding its part of the
// socket's send queue. Returns how long the sends took.
std::chrono::steady_clock::duration SendToSilentHosts(NMUDP& udp, int count,
                                                      session::Traffic traffic) {
  const std::vector<std::uint8_t> answer(240, 0x41);
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < count; ++i) {
    udp.setRemoteHost("192.168.1." + std::to_string(101 + i % 149));
    udp.SendDatagram(answer, traffic);
  }
  return std::chrono::steady_clock::now() - start;
}

// Polls "from" addresses that do not exist are answered into a queue that fills: a send
// that waited for room would freeze the window for as long as ARP takes to give up, tens of
// seconds for thousands. No send waits; the answers take no more than their share of the
// queue, so the program's own command and poll still go at once.
TEST_F(NMUDPSend, AnswersToSilentHostsNeverWaitAndLeaveRoomForTheProgramsOwn) {
  EXPECT_LT(SendToSilentHosts(udp, 3000, session::Traffic::Answer), 1s);
  EXPECT_GT(udp.sendCounts().answersDropped, 2000u);

  EXPECT_EQ(Send(netlab::kNode192, session::Traffic::Command), "");
  EXPECT_EQ(Send(netlab::kBroadcast192, session::Traffic::Stream), "");
  for (int i = 0; i < 2; ++i) {
    const std::optional<netlab::Datagram> arrived = node.Receive(1s);
    ASSERT_TRUE(arrived);
    EXPECT_EQ(arrived->bytes, kArtPoll);
  }
}

// When the program's own datagrams fill the queue, a command is not confirmed as sent: the
// operator is told it did not go and why. A poll is dropped and counted.
TEST_F(NMUDPSend, CommandThatFindsTheQueueFullIsReportedNotSent) {
  EXPECT_LT(SendToSilentHosts(udp, 3000, session::Traffic::Stream), 1s);
  EXPECT_GT(udp.sendCounts().streamDropped, 0u);

  EXPECT_EQ(Send(netlab::kNode192, session::Traffic::Command),
            " 命令没有发出！ \n网卡的发送队列已满（多因网上有不回应的地址），请稍后再试。");
  EXPECT_EQ(udp.sendCounts().commandsNotSent, 1u);
}

struct EmptyBufferCase {
  std::string title;
  std::function<void(bool&, std::vector<std::uint8_t>&)> handler;
  std::string error;
};

class NMUDPEmptyBuffer : public NMUDPSend, public testing::WithParamInterface<EmptyBufferCase> {};

TEST_P(NMUDPEmptyBuffer, IsSentOnlyWhenTheHandlerSuppliesBytes) {
  udp.OnBufferInvalid = GetParam().handler;
  udp.setRemoteHost(netlab::kNode192);
  std::string error;
  try {
    udp.SendDatagram({}, session::Traffic::Command);
  } catch (const UDPSockError& wrongKind) {
    FAIL() << "an empty buffer is not a socket error: " << wrongKind.what();
  } catch (const std::runtime_error& refused) {
    error = refused.what();
  }
  EXPECT_EQ(error, GetParam().error);

  const std::optional<netlab::Datagram> arrived = node.Receive(error.empty() ? 1s : 200ms);
  EXPECT_EQ(arrived ? arrived->bytes : std::vector<std::uint8_t>(),
            error.empty() ? kArtPoll : std::vector<std::uint8_t>());
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, NMUDPEmptyBuffer,
    testing::Values(EmptyBufferCase{"None", nullptr, "Invalid buffer"},
                    EmptyBufferCase{"NotHandled",
                                    [](bool&, std::vector<std::uint8_t>& b) { b = kArtPoll; },
                                    "Invalid buffer"},
                    EmptyBufferCase{"HandledButStillEmpty",
                                    [](bool& h, std::vector<std::uint8_t>&) { h = true; },
                                    "Invalid buffer"},
                    EmptyBufferCase{"Supplied",
                                    [](bool& h, std::vector<std::uint8_t>& b) {
                                      h = true;
                                      b = kArtPoll;
                                    },
                                    ""}),
    [](const testing::TestParamInfo<EmptyBufferCase>& test) { return test.param.title; });

TEST_F(NMUDPSend, StatusIsReportedUpToReportLevel) {
  std::vector<std::string> statuses;
  udp.OnStatus = [&statuses](const std::string& status) { statuses.push_back(status); };
  EXPECT_EQ(udp.ReportLevel(), 1);

  EXPECT_EQ(Send(netlab::kNode192), "");
  EXPECT_EQ(statuses, std::vector<std::string>());

  udp.setReportLevel(2);
  EXPECT_EQ(Send(netlab::kNode192), "");
  EXPECT_EQ(statuses, std::vector<std::string>{"Sending Data"});
}

// Runs `call` while the process may not open a single file descriptor, and returns the
// message of the UDPSockError it throws. The exception is looked at only once descriptors
// are back: the undefined behaviour sanitizer needs one to check an object's type the first
// time it sees it.
std::string SocketErrorWithoutDescriptors(const std::function<void()>& call) {
  rlimit saved{};
  getrlimit(RLIMIT_NOFILE, &saved);
  rlimit none = saved;
  none.rlim_cur = 0;
  setrlimit(RLIMIT_NOFILE, &none);
  std::exception_ptr thrown;
  try {
    call();
  } catch (...) {
    thrown = std::current_exception();
  }
  setrlimit(RLIMIT_NOFILE, &saved);
  try {
    if (thrown) {
      std::rethrow_exception(thrown);
    }
  } catch (const UDPSockError& failure) {
    return failure.what();
  } catch (...) {
    return "an exception other than UDPSockError";
  }
  return "";
}

TEST(NMUDPSocketError, IsRaisedWithTheSystemErrorNumber) {
  // Made and dropped first, for the sanitizer's sake (see above).
  { const NMUDP seenOnce; }
  EXPECT_EQ(SocketErrorWithoutDescriptors([] { NMUDP refused; }), "Unknown Error No. 24");

  NMUDP udp;
  std::vector<std::string> statuses;
  udp.OnStatus = [&statuses](const std::string& status) { statuses.push_back(status); };
  udp.setReportLevel(16);
  EXPECT_EQ(SocketErrorWithoutDescriptors([&udp] { udp.setLocalPort(6454); }),
            "Unknown Error No. 24");
  EXPECT_EQ(statuses, (std::vector<std::string>{"Checking Error In Error Manager",
                                                "Looking Up Error MessageUnknown Error No. 24"}));
}

}  // namespace
}  // namespace net
