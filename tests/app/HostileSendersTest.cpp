// Senders that no console would be, met on real networks: a host without an address yet (a
// booting device, a DHCP client) polls from 0.0.0.0 to the limited broadcast, and polls
// come "from" addresses where no host answers ARP, so that every answer waits in the kernel
// for seconds. Thousands of them must leave the program running, its windows free of
// message boxes, and its answer to an ordinary console's poll as quick as ever.
#include <gtest/gtest.h>

#include <QApplication>
#include <atomic>
#include <chrono>
#include <iostream>
#include <string>
#include <thread>

#include "ProgramDriving.h"
#include "app/SetupProgram.h"
#include "artnet/ArtNetHeader.h"
#include "artnet/ArtPollPacket.h"
#include "netlab/Lab.h"
#include "netlab/Node.h"
#include "netlab/RawUdpSender.h"
#include "netlab/UdpCounters.h"
#include "netlab/UdpSocket.h"

namespace {

using namespace std::chrono_literals;
using namespace testing_support;
using Clock = std::chrono::steady_clock;

constexpr int kPollsFromNoAddress = 5000;
constexpr int kPollsFromSilentHosts = 3000;
#if defined(__SANITIZE_ADDRESS__)
// Instrumented, the program takes several times as long over each datagram.
constexpr auto kAnswerLimit = 1000ms;
#else
constexpr auto kAnswerLimit = 200ms;
#endif

TEST(HostileSenders, PollsFromNoAddressAndFromSilentHostsLeaveTheProgramAnswering) {
  const netlab::UdpSocket console = netlab::InNode([] { return netlab::UdpSocket(6454); });
  const netlab::UdpSocket poller = netlab::InNode([] { return netlab::UdpSocket(0); });
  const netlab::RawUdpSender raw = netlab::InNode([] { return netlab::RawUdpSender("node-192"); });
  app::SetupProgram program;
  program.start();
  OperatorAtWindow technician;
  artnet::ArtPollPacket poll;
  poll.fill();

  const long deliveredBefore = netlab::UdpCounter("InDatagrams");
  std::atomic<bool> sent{false};
  // 25 000 polls a second, as fast as the lab's link takes them in without dropping any.
  std::thread strangers([&] {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kPollsFromNoAddress + kPollsFromSilentHosts; ++i) {
      std::this_thread::sleep_until(start + i * 40us);
      if (i < kPollsFromNoAddress) {
        EXPECT_TRUE(raw.Send("0.0.0.0", 6454, "255.255.255.255", 6454, poll.bytes()));
      } else {
        // 192.168.1.101 to .249: on the pc's network, but nobody is there.
        EXPECT_TRUE(raw.Send("192.168.1." + std::to_string(101 + i % 149), 6454,
                             netlab::kBroadcast192, 6454, poll.bytes()));
      }
    }
    sent = true;
  });
  ASSERT_TRUE(technician.waitFor([&] { return sent.load(); }, 30000));
  strangers.join();
  // Every one of them reached the program's socket.
  EXPECT_TRUE(technician.waitFor(
      [&] {
        return netlab::UdpCounter("InDatagrams") - deliveredBefore >=
               kPollsFromNoAddress + kPollsFromSilentHosts;
      },
      2000))
      << netlab::UdpCounter("InDatagrams") - deliveredBefore;

  // An ordinary console polls now; its answer comes to its port 6454.
  while (console.Receive(0ms)) {
  }
  const Clock::time_point asked = Clock::now();
  ASSERT_TRUE(poller.SendTo(netlab::kPc192, 6454, poll.bytes()));
  Clock::time_point answered{};
  ASSERT_TRUE(technician.waitFor(
      [&] {
        while (const auto datagram = console.Receive(0ms)) {
          if (artnet::ReadOpCode(datagram->bytes) == artnet::OpPollReply &&
              datagram->fromIp == netlab::kPc192) {
            answered = Clock::now();
            return true;
          }
        }
        return false;
      },
      5000));
  std::cout << "an ordinary poll answered in "
            << std::chrono::duration<double, std::milli>(answered - asked).count() << " ms\n";
  EXPECT_LE(answered - asked, kAnswerLimit)
      << std::chrono::duration<double, std::milli>(answered - asked).count() << " ms";
  EXPECT_TRUE(technician.messages.empty()) << technician.messages.front().toStdString();
}

}  // namespace
