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

  // An ArtDmx with the given Sequence, SubUni, Net and length, full of the level 0x42.
  static Bytes Dmx(std::uint8_t sequence, std::uint8_t subUni, std::uint8_t net, int length) {
    return ArtNet(artnet::OpDmx,
                  Concat({Bytes{0x00, 0x0E, sequence, 0x00, subUni, net,
                                static_cast<std::uint8_t>(length >> 8),
                                static_cast<std::uint8_t>(length & 0xFF)},
                          Repeat(0x42, static_cast<std::size_t>(std::min(length, 512)))}));
  }

  bool UniverseHolds(std::uint8_t universe, std::uint8_t level) {
    const auto levels = session.universeStore.universe(universe);
    return std::all_of(levels.begin(), levels.end(), [&](std::uint8_t l) { return l == level; });
  }
};

TEST_F(DispatcherTest, ValidDatagramRecordsItsSenderAndTheLink) {
  Receive(ArtNet(0x1234), "192.168.1.100");
  EXPECT_EQ(session.panel.IP_InPut.text, "192.168.1.100");
  EXPECT_EQ(session.panel.IP_InPut.fontColour, session::Colour::Red);
  EXPECT_EQ(session.state.targetIpText, "192.168.1.100");
  EXPECT_EQ(session.state.linkState, LinkState::TrafficSeen);
  EXPECT_EQ(session.panel.Label2.text, "0");  // written, not counted while searching
  EXPECT_TRUE(port.sent.empty());
}

TEST_F(DispatcherTest, DatagramsFailingSizeOrHeaderTestAreDropped) {
  struct Case {
    const char* name;
    Bytes datagram;
    int numberBytes;
  };
  const Bytes poll = ArtPollFromConsole();
  const Case cases[] = {
      {"byte seven not zero", Hex("41 72 74 2D 4E 65 74 20 00 20 00 0E"), 12},
      {"not Art-Net", Hex("41 72 74 2D 6E 65 74 00 00 20 00 0E"), 12},
      {"nine bytes", Hex("41 72 74 2D 4E 65 74 00 00"), 9},
      {"failed receive", poll, -1},
      {"longer than the buffer", poll, 2049},
      {"count below what the buffer holds", poll, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    session.DispatchDatagram(c.numberBytes, "192.168.1.100", 6454, c.datagram);
    EXPECT_EQ(session.state.linkState, LinkState::NoTraffic);
    EXPECT_EQ(session.state.targetIpText, "192.168.1.100");
    EXPECT_TRUE(port.sent.empty());
  }
}

TEST_F(DispatcherTest, OwnArtPollIsNotAnsweredAnotherConsolesIs) {
  ASSERT_EQ(session.panel.Sel_IP.text(), kPcAddress);
  Receive(ArtPollFromConsole(), kPcAddress);
  EXPECT_TRUE(port.sent.empty());

  Receive(ArtPollFromConsole(), "192.168.1.50");
  const auto answers = TakeSent();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].host, "192.168.1.50");
  EXPECT_EQ(answers[0].port, 6454);
  PollReplyBuffer own;
  BuildOwnPollReply(own, {192, 168, 1, 166});
  EXPECT_TRUE(SameBytes(answers[0].bytes, own.bytes()));
}

TEST_F(DispatcherTest, AnswerLeavesTheRemotePortAsEverySendBeforeLeftIt) {
  const int writesBefore = port.remotePortWrites;
  Receive(ArtPollFromConsole(), "2.0.0.10");
  EXPECT_EQ(port.remotePortWrites, writesBefore);
  ASSERT_EQ(port.sent.size(), 1u);
  EXPECT_EQ(port.sent[0].port, 6454);
}

TEST_F(DispatcherTest, AfterAControllerRepliedOtherPollersGetItsReply) {
  const Bytes reply = ControllerReply{}.bytes();
  Receive(reply);
  Receive(ArtPollFromConsole(), "192.168.1.50");
  ASSERT_EQ(port.sent.size(), 1u);
  EXPECT_TRUE(SameBytes(port.sent[0].bytes, reply));
}

TEST_F(DispatcherTest, ShortReplyIsTakenWithZerosNotStaleBytes) {
  Bytes reply = ControllerReply{}.bytes();
  reply.resize(150);  // cut inside NodeReport
  Receive(reply);
  EXPECT_TRUE(SameBytes(session.pollReplyBuffer.bytes(), Concat({reply, Repeat(0, 90)})));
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

TEST_F(DispatcherTest, ArtDmxIsStoredOnlyWhileAControllerIsIdentified) {
  Receive(Dmx(200, 0x13, 0, 512));
  EXPECT_TRUE(UniverseHolds(19, 0));

  Receive(ControllerReply{}.bytes());
  session.state.pollTicks = 1;
  Receive(Dmx(200, 0x13, 0, 512));
  EXPECT_TRUE(UniverseHolds(19, 0x42));
  EXPECT_EQ(session.state.pollTicks, 0);

  // Length 513: nothing stored, but the Sequence is passed on.
  session.state.pollTicks = 1;
  Receive(Dmx(254, 0x14, 0, 513));
  EXPECT_TRUE(UniverseHolds(20, 0));
  EXPECT_EQ(session.state.pollTicks, 1);
  session.dmxPacket.fillHeader();
  EXPECT_EQ(session.dmxPacket.at(artnet::DmxPacket::Sequence), 255);
}

TEST_F(DispatcherTest, ArtDmxNetIsComparedWithTheLastReply) {
  ControllerReply reply;
  reply.netSwitch = 3;
  Receive(reply.bytes());
  Receive(Dmx(1, 5, 0, 512));
  EXPECT_TRUE(UniverseHolds(5, 0));
  Receive(Dmx(1, 5, 0x83, 512));
  EXPECT_TRUE(UniverseHolds(5, 0x42));
}

TEST_F(DispatcherTest, ArtDmxShorterThanItsLengthStoresNothing) {
  Receive(ControllerReply{}.bytes());
  Bytes cut = Dmx(1, 6, 0, 512);
  cut.resize(18 + 300);
  Receive(cut);
  EXPECT_TRUE(UniverseHolds(6, 0));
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
  for (const Case& c : cases) {
    Receive(ArtNet(c.opCode, Concat({Hex("00 00 00"), Hex(c.flags), Repeat(0, 15)})));
    EXPECT_EQ(session.panel.CheckBox_DHCP.checked, c.dhcp) << c.flags;
    EXPECT_EQ(session.panel.CheckBox_WEB.checked, c.web) << c.flags;
  }
}

TEST_F(DispatcherTest, OwnDhcpQueryComingBackLeavesTheBoxesAlone) {
  session.panel.CheckBox_DHCP.checked = true;
  session.panel.Edit_ShortName.setText("Stage");
  session.btnWriteBytesClick();  // leaves 'S' in byte 14 of the configuration image
  session.Btn_read_DHCPClick();
  const Bytes echo = port.sent.back().bytes;
  for (const char* own : {kPcAddress, "2.0.0.88", "127.0.0.1"}) {
    session.state.linkState = LinkState::CommandSent;
    Receive(echo, own);
    EXPECT_TRUE(session.panel.CheckBox_DHCP.checked) << own;
    EXPECT_FALSE(session.panel.CheckBox_WEB.checked) << own;
    EXPECT_EQ(session.state.linkState, LinkState::TrafficSeen) << own;
    EXPECT_EQ(session.state.targetIpText, own);
  }
  Receive(ArtNet(artnet::OpDhcpQuery, Concat({Hex("00 00 00 00 01"), Repeat(0, 15)})));
  EXPECT_FALSE(session.panel.CheckBox_DHCP.checked);
  EXPECT_TRUE(session.panel.CheckBox_WEB.checked);
}

TEST_F(DispatcherTest, SendErrorInTheAnswerAbortsTheReaction) {
  port.beforeSend = [] { throw std::runtime_error("Null Remote Address"); };
  EXPECT_THROW(Receive(ArtPollFromConsole(), "0.0.0.0"), std::runtime_error);
  EXPECT_EQ(session.state.linkState, LinkState::TrafficSeen);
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
