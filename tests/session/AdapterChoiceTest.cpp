#include "SessionFixture.h"
#include "session/AdapterChoice.h"
#include "session/DestinationRules.h"
#include "session/Texts.h"

namespace {

using namespace testing_support;
using artnet::PollReplyBuffer;

TEST(AdapterChoice, UsableAdaptersAreUpAndNotLoopbackInTheSystemsOrder) {
  const std::vector<session::Adapter> listed{
      {"lo", "127.0.0.1", "255.0.0.0", true, true},
      {"eth1", "10.0.0.5", "255.0.0.0", true, false},
      {"eth2", "192.168.9.9", "255.255.255.0", false, false},
      {"eth0", "192.168.1.88", "255.255.255.0", true, false}};
  EXPECT_EQ(session::UsableAdapterAddresses(listed),
            (std::vector<std::string>{"10.0.0.5", "192.168.1.88"}));
}

TEST(AdapterChoice, DefaultIsTheFirstWhoseFirstThreeOctetsJoinTo1921681) {
  using List = std::vector<std::string>;
  EXPECT_EQ(session::DefaultAdapterIndex(List{"10.0.0.5", "192.168.1.20"}), 1);
  EXPECT_EQ(session::DefaultAdapterIndex(List{"192.168.1.7", "192.168.1.20"}), 0);
  EXPECT_EQ(session::DefaultAdapterIndex(List{"172.16.0.7", "192.16.81.5"}), 1);
  EXPECT_EQ(session::DefaultAdapterIndex(List{"192.168.10.1", "10.0.0.5"}), std::nullopt);
  EXPECT_EQ(session::DefaultAdapterIndex(List{}), std::nullopt);
}

TEST(AdapterChoice, SubnetIsTheFirstThreeOctetsAndSelectorTheFirst) {
  const auto choice = session::ChooseSubnet("192.168.5.20");
  EXPECT_EQ(choice.adapterSelector, 192);
  EXPECT_EQ(choice.subnetTargetText, "192.168.5.255");
  EXPECT_EQ(session::ChooseSubnet("10.0.0.5").adapterSelector, 10);
}

struct DestinationCase {
  const char* adapter;
  const char* poll;
  const char* command;
  const char* dhcpSet;
};

class AdapterDestinationTest : public SessionTest,
                               public ::testing::WithParamInterface<DestinationCase> {};

// Picking an adapter steers ArtPoll, every command and the DHCP change.
TEST_P(AdapterDestinationTest, PickSteersEveryDestination) {
  const DestinationCase& c = GetParam();
  adapters.adapters = {FakeAdapters::Up("192.168.1.88"), FakeAdapters::Up(c.adapter)};
  Start();
  TakeSent();
  PickAdapter(1);
  const auto polls = TakeSent();
  ASSERT_EQ(polls.size(), 2u);  // one from the click, one from the change
  for (const auto& poll : polls) {
    EXPECT_TRUE(IsArtPoll(poll));
    EXPECT_EQ(poll.host, c.poll);
  }

  session.btnWriteBytesClick();
  session.Mode_keyClick();
  session.btnSet_SPI_PortClick();
  session.Button1Click();
  session.Btn_read_DHCPClick();
  session.state.linkState = session::LinkState::TrafficSeen;
  session.SetIP_KeyClick();
  session.state.linkState = session::LinkState::TrafficSeen;
  session.ResetSETClick();
  for (const auto& command : TakeSent())
    EXPECT_EQ(command.host, c.command);

  session.Btn_set_DHCPClick();
  EXPECT_EQ(TakeSent().at(0).host, c.dhcpSet);
}

INSTANTIATE_TEST_SUITE_P(
    Adapters, AdapterDestinationTest,
    ::testing::Values(
        DestinationCase{"10.0.0.5", "10.255.255.255", "10.255.255.255", "10.0.0.255"},
        DestinationCase{"2.1.1.9", "2.255.255.255", "2.255.255.255", "2.1.1.255"},
        DestinationCase{"192.168.5.20", "192.168.5.255", "192.168.5.255", "192.168.5.255"},
        DestinationCase{"172.16.0.7", "172.16.0.255", "172.16.0.255", "172.16.0.255"}));

class AdapterPickTest : public SessionTest {
 protected:
  AdapterPickTest() {
    Start();
    Receive(ControllerReply{}.bytes());
    TakeSent();
  }
};

TEST_F(AdapterPickTest, PickFallsBackToSearchingUntilTheNextReply) {
  PickAdapter(1);
  EXPECT_FALSE(session.state.controllerIdentified);
  EXPECT_EQ(session.state.linkState, session::LinkState::NoTraffic);
  EXPECT_EQ(session.panel.ShowSN.text, session::texts::kNoControllerFound);
  EXPECT_EQ(session.panel.Label1.text, session::texts::kLinkLost);
  Receive(ControllerReply{}.bytes());
  EXPECT_EQ(session.panel.ShowSN.text, "SN:12345");
}

TEST_F(AdapterPickTest, ClickRestoresTheOwnNamesAndChangeBlanksThem) {
  const Bytes controllerLongName = ToBytes(session.pollReplyBuffer.view(PollReplyBuffer::LongName));
  session.panel.Sel_IP.setIndex(1);
  session.Sel_IPClick();
  EXPECT_TRUE(
      SameBytes(session.pollReplyBuffer.view(PollReplyBuffer::ShortName), artnet::kOwnShortName));
  EXPECT_TRUE(
      SameBytes(session.pollReplyBuffer.view(PollReplyBuffer::NodeReport), artnet::kOwnNodeReport));
  EXPECT_TRUE(
      SameBytes(session.pollReplyBuffer.view(PollReplyBuffer::LongName), controllerLongName));

  session.Sel_IPChange();
  EXPECT_TRUE(SameBytes(session.pollReplyBuffer.view(PollReplyBuffer::ShortName), Repeat(' ', 18)));
  EXPECT_TRUE(SameBytes(session.pollReplyBuffer.view(PollReplyBuffer::LongName), Repeat(' ', 64)));
  EXPECT_TRUE(
      SameBytes(session.pollReplyBuffer.view(PollReplyBuffer::NodeReport), Repeat(' ', 64)));

  // Another console polling now gets the program's own reply, never that image.
  Receive(ArtPollFromConsole(), "2.0.0.50");
  const auto answer = TakeSent().back();
  artnet::PollReplyBuffer own;
  BuildOwnPollReply(own, {2, 0, 0, 88});
  EXPECT_TRUE(SameBytes(answer.bytes, own.bytes()));
}

TEST_F(AdapterPickTest, ChangeKeepsThePickAcrossItsOwnRescan) {
  adapters.adapters.push_back(FakeAdapters::Up("172.16.0.7"));
  PickAdapter(2);
  EXPECT_EQ(session.panel.Sel_IP.text(), "10.0.0.5");
  EXPECT_EQ(session.panel.Sel_IP.items.size(), 4u);
}

TEST_F(AdapterPickTest, PickWhileTheManualBoxIsTickedChangesNoAddress) {
  PickAdapter(2);  // 10.0.0.5: selector 10
  session.panel.handIP_CheckBox.checked = true;
  session.handIP_CheckBoxClick();
  TakeSent();
  PickAdapter(0);
  EXPECT_EQ(session.state.adapterSelector, 10);
  EXPECT_EQ(session.state.subnetTargetText, "192.168.1.100");
  for (const auto& poll : TakeSent())
    EXPECT_EQ(poll.host, "10.255.255.255");
}

}  // namespace
