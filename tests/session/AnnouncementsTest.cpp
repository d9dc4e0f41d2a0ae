// What the session tells the additions beside it, as it does it: every command before it
// goes (which the listener may decline) and after, every poll, every reply taken in. The
// additions learn everything here; none reads the program's datagrams back.
#include <functional>
#include <stdexcept>

#include "SessionFixture.h"

namespace {

using namespace testing_support;
using session::Command;
using session::CommandKind;
using session::MainSession;

class RecordingListener final : public session::Announcements {
 public:
  bool go = true;
  std::vector<std::string> calls;
  std::vector<Command> asked;
  std::vector<Command> sentCommands;
  std::vector<std::string> replies;  // sender, and the arrival address

  void bound(const session::BindOutcome&) override { calls.push_back("bound"); }
  bool aboutToSend(const Command& command) override {
    calls.push_back("aboutToSend");
    asked.push_back(command);
    return go;
  }
  void sent(const Command& command) override {
    calls.push_back("sent");
    sentCommands.push_back(command);
  }
  void notSent(const Command&, const text::Phrase& error) override {
    calls.push_back("notSent " + error.chinese());
  }
  void readIntoForm(bool done) override { calls.push_back(done ? "read" : "read refused"); }
  void polled(const std::string& destination) override { calls.push_back("polled " + destination); }
  void replyTakenIn(const artnet::PollReply& reply, const std::string& fromIp,
                    const session::Arrival& arrival) override {
    replies.push_back(fromIp + " " + arrival.localAddress.text() + " " + reply.serial());
  }
};

class AnnouncementsTest : public SessionTest {
 protected:
  AnnouncementsTest() {
    listening.to = &listener;
    Start();
    Receive(ControllerReply{}.bytes());
    session.state.linkState = session::LinkState::TrafficSeen;
    listener.calls.clear();
    TakeSent();
    TakeMessages();
  }

  RecordingListener listener;
};

struct CommandCase {
  const char* name;
  void (MainSession::*handler)();
  CommandKind kind;
  std::function<void(MainSession&)> before;
  std::function<void(const Command&)> expect;
};

// Each command is told before and after, with its destination and, in the session's own
// terms, the values it carries: what a check of the controller's next reply compares.
TEST_F(AnnouncementsTest, EveryCommandIsToldBeforeAndAfterWithItsValues) {
  const std::vector<CommandCase> cases{
      {"names and ports", &MainSession::btnWriteBytesClick, CommandKind::NodeConfig,
       [](MainSession& s) {
         s.panel.Edit_ShortName.setText("舞台 7");
         s.panel.ComboBox_NetAddress.setIndex(5);
         s.panel.ComboBox_Out_Port2.setIndex(9);
       },
       [](const Command& c) {
         EXPECT_EQ(c.shortName, "\xCE\xE8\xCC\xA8 7");  // GBK, as it goes out
         EXPECT_EQ(c.net, 5);
         EXPECT_EQ(c.outPorts, (std::array<int, 4>{0, 9, 2, 3}));
       }},
      {"work mode", &MainSession::Mode_keyClick, CommandKind::WorkMode,
       [](MainSession& s) {
         s.panel.SEL_SPI_IC.setIndex(5);
         s.panel.ComboBox_Refresh.setIndex(4);
         s.panel.ComboBox_WorkStyle.setIndex(1);
       },
       [](const Command& c) {
         EXPECT_EQ(c.pixelIc, 5);
         EXPECT_EQ(c.refreshHz, 40);
         EXPECT_EQ(c.workMode, 1);
       }},
      {"SPI order", &MainSession::btnSet_SPI_PortClick, CommandKind::SpiOrder, nullptr,
       [](const Command& c) { EXPECT_EQ(c.spiClock, 4); }},
      {"DMX timing", &MainSession::Button1Click, CommandKind::DmxTiming, nullptr,
       [](const Command& c) { EXPECT_EQ(c.breakTime, 40); }},
      {"DHCP query", &MainSession::Btn_read_DHCPClick, CommandKind::DhcpQuery,
       [](MainSession& s) { s.panel.CheckBox_DHCP.checked = true; },
       [](const Command& c) { EXPECT_TRUE(c.dhcp); }},
      {"DHCP set", &MainSession::Btn_set_DHCPClick, CommandKind::DhcpSet,
       [](MainSession& s) { s.panel.CheckBox_WEB.checked = true; },
       [](const Command& c) { EXPECT_TRUE(c.web); }},
      {"address", &MainSession::SetIP_KeyClick, CommandKind::IpProgram,
       [](MainSession& s) { s.panel.IP_3.setText("120"); },
       [](const Command& c) {
         EXPECT_EQ(c.ip, (artnet::Ipv4{192, 168, 1, 120}));
         EXPECT_EQ(c.mask, (artnet::Ipv4{255, 255, 255, 0}));
       }},
      {"factory reset", &MainSession::ResetSETClick, CommandKind::FactoryReset, nullptr,
       [](const Command&) {}},
  };
  for (const CommandCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.before) c.before(session);
    session.state.linkState = session::LinkState::TrafficSeen;
    listener.calls.clear();
    listener.sentCommands.clear();
    (session.*c.handler)();
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"aboutToSend", "sent"}));
    ASSERT_EQ(listener.sentCommands.size(), 1u);
    const Command& told = listener.sentCommands.front();
    EXPECT_EQ(told.kind, c.kind);
    EXPECT_EQ(told.destination, TakeSent().back().host);
    c.expect(told);
  }
}

// Declined, a command is a return value, not an error: nothing goes, nothing changes,
// nothing is confirmed, and the handler simply ends.
TEST_F(AnnouncementsTest, ADeclinedCommandSendsNothingChangesNothingConfirmsNothing) {
  listener.go = false;
  for (auto handler : {&MainSession::btnWriteBytesClick, &MainSession::Mode_keyClick,
                       &MainSession::btnSet_SPI_PortClick, &MainSession::Button1Click,
                       &MainSession::Btn_read_DHCPClick, &MainSession::Btn_set_DHCPClick,
                       &MainSession::SetIP_KeyClick, &MainSession::ResetSETClick}) {
    session.state.linkState = session::LinkState::TrafficSeen;
    EXPECT_NO_THROW((session.*handler)());
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(session.state.linkState, session::LinkState::TrafficSeen);
  }
  EXPECT_TRUE(listener.sentCommands.empty());
}

TEST_F(AnnouncementsTest, AFailedSendIsToldWithTheEndpointsTextAndStillEndsTheHandler) {
  port.beforeSend = [] { throw std::runtime_error("Null Remote Address"); };
  EXPECT_THROW(session.Mode_keyClick(), std::runtime_error);
  EXPECT_EQ(listener.calls,
            (std::vector<std::string>{"aboutToSend", "notSent Null Remote Address"}));
  EXPECT_TRUE(TakeMessages().empty());
}

// "读取" is told whether it filled the form or was refused, after the form was filled.
TEST_F(AnnouncementsTest, TheReadIsToldDoneOrRefused) {
  session.ReadClick();
  session.state.linkState = session::LinkState::CommandSent;
  session.ReadClick();
  EXPECT_EQ(listener.calls, (std::vector<std::string>{"read", "read refused"}));
  EXPECT_TRUE(TakeSent().empty());
}

// Every poll, the session's own and the additions' alike, and every reply taken in, of a
// controller or not, with where it came in.
TEST_F(AnnouncementsTest, PollsAndRepliesAreTold) {
  session.SendArtPoll();
  session.PollNetwork("2.255.255.255");
  EXPECT_EQ(listener.calls,
            (std::vector<std::string>{"polled 192.168.1.100", "polled 2.255.255.255"}));
  for (const SentDatagram& poll : TakeSent())
    EXPECT_EQ(artnet::ReadOpCode(poll.bytes), artnet::OpPoll);

  listener.replies.clear();
  ControllerReply other;
  other.tag = "[OTHER]ARTNET";
  const Bytes reply = other.bytes();
  session.DispatchDatagram(static_cast<int>(reply.size()), "2.0.0.60", 6454, reply,
                           session::Arrival{{2, 0, 0, 88}});
  Receive(ControllerReply{}.bytes());
  EXPECT_EQ(listener.replies,
            (std::vector<std::string>{"2.0.0.60 2.0.0.88 ", "192.168.1.100 0.0.0.0 00012345"}));
}

}  // namespace
