#include "SessionFixture.h"
#include "session/Texts.h"

namespace {

using namespace testing_support;
using artnet::PollReplyBuffer;
using session::LinkState;

class DispatcherTest : public SessionTest {
 protected:
  DispatcherTest() {
    Start();
    TakeSent();
  }
};

// The program answers other pollers as itself, a four-port node at the PC's address on the
// network the poll came in on, never with a reply it received from a controller, whose
// address and serial are not the PC's.
TEST_F(DispatcherTest, OtherPollersGetTheProgramsOwnReplyAtTheAdapterTheyPolledOn) {
  struct Case {
    const char* poller;
    session::Arrival arrival;
    artnet::Ipv4 announced;
  };
  const auto own = [](artnet::Ipv4 address) {
    artnet::PollReplyBuffer reply;
    BuildOwnPollReply(reply, address.octets());
    return ToBytes(reply.bytes());
  };
  Receive(ControllerReply{}.bytes());
  for (const Case& c : {Case{"2.0.0.50", {{2, 0, 0, 88}}, {2, 0, 0, 88}},
                        Case{"10.0.0.7", {{10, 0, 0, 5}}, {10, 0, 0, 5}},
                        // Where the endpoint cannot tell, the chosen adapter's address.
                        Case{"192.168.1.50", {}, {192, 168, 1, 88}}}) {
    SCOPED_TRACE(c.poller);
    const Bytes poll = ArtPollFromConsole();
    session.DispatchDatagram(static_cast<int>(poll.size()), c.poller, 6454, poll, c.arrival);
    const std::vector<SentDatagram> sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].host, c.poller);
    EXPECT_TRUE(SameBytes(sent[0].bytes, own(c.announced)));
  }
}

TEST_F(DispatcherTest, ReplyCarryingTheOwnNameIsNotAController) {
  Receive(ControllerReply{}.bytes());
  ASSERT_TRUE(session.state.controllerIdentified);

  ControllerReply copy;
  copy.shortName = "ART-NET\xC4\xA3\xC4 other";  // the first 10 bytes of the own name
  Receive(copy.bytes(), "192.168.1.60");
  EXPECT_FALSE(session.state.controllerIdentified);
  EXPECT_EQ(session.state.linkState, LinkState::NoTraffic);
  EXPECT_EQ(session.panel.ShowSN.text, session::texts::kNoControllerFound);
  EXPECT_EQ(session.panel.Label1.text, session::texts::kLinkLost);
  EXPECT_TRUE(
      SameBytes(session.pollReplyBuffer.view(PollReplyBuffer::NodeReport), artnet::kOwnNodeReport));
}

TEST_F(DispatcherTest, CounterCountsOnlyWhileIdentifiedAndWrapsAtAMillion) {
  Receive(ArtNet(0x1234));
  EXPECT_EQ(session.state.rxPacketCount, 0);
  Receive(ControllerReply{}.bytes());  // identifies: counted from the next one on
  Receive(ArtNet(0x1234));
  EXPECT_EQ(session.state.rxPacketCount, 1);
  session.state.rxPacketCount = 999998;
  Receive(ArtNet(0x1234));
  EXPECT_EQ(session.panel.Label2.text, "999999");
  Receive(ArtNet(0x1234));
  EXPECT_EQ(session.state.rxPacketCount, 0);
  EXPECT_EQ(session.panel.Label2.text, "0");
}

// The monitor's counter: DMX from a console, and a controller's replies that each arrive
// after the link fell back to searching, are Art-Net received all the same.
TEST_F(DispatcherTest, EveryValidDatagramIsCountedForTheMonitorIdentifiedOrNot) {
  Receive(ArtNet(0x1234));
  Receive(ArtNet(artnet::OpDmx));
  Receive(ControllerReply{}.bytes());
  EXPECT_EQ(session.state.artNetReceived, 3);
  EXPECT_EQ(session.state.rxPacketCount, 0);
  Receive(Hex("00 01 02 03 04 05 06 07 08 09 0A"));  // not Art-Net
  EXPECT_EQ(session.state.artNetReceived, 3);
  session.state.artNetReceived = 999999;
  Receive(ArtNet(0x1234));
  EXPECT_EQ(session.state.artNetReceived, 0);
}

TEST_F(DispatcherTest, DhcpStatusReplySetsTheTwoBoxes) {
  struct Case {
    std::uint16_t opCode;
    const char* flags;  // bytes 13 and 14
    bool dhcp, web;
  };
  const Case cases[] = {{artnet::OpDhcpQuery, "01 00", true, false},
                        {artnet::OpIpProg, "02 01", true, true},
                        {artnet::OpDhcpQuery, "00 05", false, true}};
  Receive(ControllerReply{}.bytes());
  for (const Case& c : cases) {
    Receive(ArtNet(c.opCode, Concat({Hex("00 00 00"), Hex(c.flags), Repeat(0, 15)})));
    EXPECT_EQ(session.panel.CheckBox_DHCP.checked, c.dhcp) << c.flags;
    EXPECT_EQ(session.panel.CheckBox_WEB.checked, c.web) << c.flags;
  }
}

// The answer to a poll goes to whoever sent it, 0.0.0.0 from a host with no address yet
// included, as an answer: the endpoint drops one it cannot send rather than fail the
// reaction, so nothing a stranger sends ends in a message box. The program's own polls are a
// stream, its commands commands.
TEST_F(DispatcherTest, EachSendSaysWhatItIsForTheAnswerToAPollAnAnswer) {
  Receive(ArtPollFromConsole(), "0.0.0.0");
  session.Timer1Timer();
  session.Timer1Timer();
  session.btnWriteBytesClick();
  const std::vector<SentDatagram> sent = TakeSent();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].host, "0.0.0.0");
  EXPECT_EQ(sent[0].traffic, session::Traffic::Answer);
  EXPECT_EQ(artnet::ReadOpCode(sent[1].bytes), artnet::OpPoll);
  EXPECT_EQ(sent[1].traffic, session::Traffic::Stream);
  EXPECT_EQ(sent[2].traffic, session::Traffic::Command);
}

// Every length of an otherwise valid datagram, for every OpCode the dispatcher routes, in a
// buffer exactly that long: under AddressSanitizer a read past the end stops the run. From
// 10 bytes on (ID and OpCode) a datagram counts as valid.
TEST_F(DispatcherTest, EveryLengthIsHandledWithoutReadingPastTheDatagram) {
  Receive(ControllerReply{}.bytes());
  const Bytes full = Concat({ToBytes(artnet::kArtNetId), Hex("00 00"), Repeat(0x01, 290)});
  for (const std::uint16_t opCode : {artnet::OpPoll, artnet::OpPollReply, artnet::OpDmx,
                                     artnet::OpDhcpQuery, artnet::OpIpProg, std::uint16_t{0}}) {
    for (std::size_t length = 0; length <= 300; ++length) {
      Bytes datagram(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(length));
      if (length > 9) {
        datagram[8] = static_cast<std::uint8_t>(opCode & 0xFF);
        datagram[9] = static_cast<std::uint8_t>(opCode >> 8);
      }
      // Keep the controller identified so that ArtDmx is parsed.
      session.state.controllerIdentified = true;
      session.state.linkState = LinkState::NoTraffic;
      session.DispatchDatagram(static_cast<int>(length), "192.168.1.100", 6454, datagram);
      EXPECT_EQ(session.state.linkState == LinkState::TrafficSeen, length >= 10)
          << "OpCode " << opCode << " length " << length;
    }
  }
}

}  // namespace
