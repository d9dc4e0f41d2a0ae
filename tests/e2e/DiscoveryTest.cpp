// The real program in the lab's pc namespace, a scripted controller in the node namespace:
// the program polls, answers another console's poll, stops polling once the controller has
// replied (but for its search for controllers, every 2.5 to 3 s) and polls again after 2.2 s
// of silence.
#include <gtest/gtest.h>

#include <chrono>

#include "ProgramUnderTest.h"
#include "artnet/ArtNetHeader.h"
#include "artnet/PollReplyBuffer.h"
#include "netlab/Lab.h"
#include "netlab/Node.h"
#include "netlab/UdpSocket.h"
#include "support/Bytes.h"

namespace {

using namespace std::chrono_literals;
using namespace testing_support;
using Clock = std::chrono::steady_clock;

const Bytes kArtPoll = Hex("41 72 74 2D 4E 65 74 00 00 20 00 0E 03 00");

Bytes ControllerReply() {
  using R = artnet::PollReplyBuffer;
  Bytes reply(240, 0);
  Put(reply, R::ID, ToBytes(artnet::kArtNetId));
  Put(reply, R::OpCode, Hex("00 21"));
  Put(reply, R::ShortName, Padded("Q-340 Stage Left", 18));
  // Firmware 4.36, made July 2022, serial 12345.
  Put(reply, R::NodeReport,
      Concat({Padded("OK \x04\x24[KORVA]ARTNET \x16\x07", 52, ' '), Padded("SN:00012345 ", 12)}));
  Put(reply, R::NumPortsLo, {4});
  return reply;
}

class DiscoveryTest : public ::testing::Test {
 protected:
  // The datagrams the program sends to the controller within `window`.
  std::vector<netlab::Datagram> Collect(Clock::duration window) {
    std::vector<netlab::Datagram> received;
    const auto end = Clock::now() + window;
    while (Clock::now() < end) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
      if (auto datagram = controller.Receive(std::max(left, 1ms))) received.push_back(*datagram);
    }
    return received;
  }

  static int ArtPolls(const std::vector<netlab::Datagram>& datagrams) {
    int polls = 0;
    for (const auto& datagram : datagrams) {
      if (datagram.bytes == kArtPoll) {
        EXPECT_EQ(datagram.fromIp, netlab::kPc192);
        EXPECT_EQ(datagram.fromPort, 6454);
        ++polls;
      }
    }
    return polls;
  }

  netlab::UdpSocket controller = netlab::InNode([] { return netlab::UdpSocket(6454); });
  e2e::ProgramUnderTest program{ARTNET_SETUP_PATH};
};

TEST_F(DiscoveryTest, PollsAnswersStopsOnAReplyAndResumesAfterSilence) {
  // Searching: an ArtPoll every 400 ms.
  EXPECT_GE(ArtPolls(Collect(1500ms)), 3);

  // Another console polls: the program answers with its own 240-byte reply.
  ASSERT_TRUE(
      controller.SendTo(netlab::kPc192, 6454, Hex("41 72 74 2D 4E 65 74 00 00 20 00 0E 02 00")));
  bool answered = false;
  for (const auto& datagram : Collect(500ms)) {
    if (datagram.bytes.size() != 240) continue;
    answered = true;
    EXPECT_TRUE(SameBytes(std::span(datagram.bytes).subspan(26, 18), artnet::kOwnShortName));
  }
  EXPECT_TRUE(answered);

  // The controller replies: the session polls no more for 2 s (at most the program's own
  // search for controllers, one poll in 2.5 to 3 s, where the session's would be five), then
  // its polling resumes 2.2 to 2.6 s later.
  ASSERT_TRUE(controller.SendTo(netlab::kPc192, 6454, ControllerReply()));
  EXPECT_LE(ArtPolls(Collect(2000ms)), 1);
  EXPECT_GE(ArtPolls(Collect(1000ms)), 1);
  EXPECT_TRUE(program.running());
}

}  // namespace
