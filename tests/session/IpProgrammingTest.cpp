#include "SessionFixture.h"
#include "session/Texts.h"

namespace {

using namespace testing_support;
using session::EditModel;
using session::LinkState;

const Message kRange1To223{" 无效数值！数值范围:1--223 ", "提示"};
const Message kRange0To255{" 无效数值！数值范围:0--255 ", "提示"};
const Message kNotFound{" 没有找到控制器！  任何操作无效！  ", "提示"};
const Message kMask2{"无效的子网掩码设置！！ IP 2.x.x.x段的掩码为:255.0.0.0  ", "提示: 设置错误! "};
const Message kMask192{"无效的子网掩码设置！！ IP 192.168.x.x 段的掩码为:255.255.255.0  ",
                       "提示: 设置错误! "};
const Message kProgrammed{
    " 变更IP命令已发送！  \n 果修改后控制器IP与网卡IP不在同一网段，要修改本机网卡IP地址！ ",
    "提示"};

class IpProgrammingTest : public SessionTest {
 protected:
  IpProgrammingTest() {
    Start();
    TakeSent();
  }

  EditModel& Edit(const std::string& name) {
    auto& p = session.panel;
    for (auto [edit, editName] :
         std::vector<std::pair<EditModel*, const char*>>{{&p.IP_0, "IP_0"},
                                                         {&p.IP_1, "IP_1"},
                                                         {&p.IP_2, "IP_2"},
                                                         {&p.IP_3, "IP_3"},
                                                         {&p.MASK_0, "MASK_0"},
                                                         {&p.MASK_1, "MASK_1"},
                                                         {&p.MASK_2, "MASK_2"},
                                                         {&p.MASK_3, "MASK_3"},
                                                         {&p.Hip_0, "Hip_0"},
                                                         {&p.Hip_1, "Hip_1"},
                                                         {&p.Hip_2, "Hip_2"},
                                                         {&p.Hip_3, "Hip_3"}}) {
      if (name == editName) return *edit;
    }
    throw std::invalid_argument(name);
  }

  void Enter(const std::array<const char*, 4>& address, const std::array<const char*, 4>& mask) {
    for (int i = 0; i < 4; ++i) {
      Edit("IP_" + std::to_string(i)).setText(address[static_cast<std::size_t>(i)]);
      Edit("MASK_" + std::to_string(i)).setText(mask[static_cast<std::size_t>(i)]);
    }
    TakeMessages();
  }

  std::vector<std::string> Texts(const std::string& prefix) {
    std::vector<std::string> texts;
    for (int i = 0; i < 4; ++i)
      texts.push_back(Edit(prefix + std::to_string(i)).text);
    return texts;
  }
};

struct OctetCase {
  const char* edit;
  const char* typed;
  std::optional<Message> message;
  const char* finalText;
};

class OctetEditTest : public IpProgrammingTest, public ::testing::WithParamInterface<OctetCase> {};

TEST_P(OctetEditTest, InvalidTextIsToldAndReset) {
  const OctetCase& c = GetParam();
  Edit(c.edit).setText(c.typed);
  const auto messages = TakeMessages();
  if (c.message) {
    EXPECT_EQ(messages, std::vector<Message>{*c.message});
  } else {
    EXPECT_TRUE(messages.empty());
  }
  EXPECT_EQ(Edit(c.edit).text, c.finalText);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, OctetEditTest,
    ::testing::Values(
        OctetCase{"IP_0", "", kRange1To223, "192"}, OctetCase{"IP_0", "0", kRange1To223, "192"},
        OctetCase{"IP_0", "224", kRange1To223, "192"},
        OctetCase{"IP_0", "223", std::nullopt, "223"}, OctetCase{"IP_0", "1", std::nullopt, "1"},
        OctetCase{"IP_0", "02", std::nullopt, "02"}, OctetCase{"IP_1", "-5", kRange0To255, "168"},
        OctetCase{"IP_2", "1a", kRange0To255, "1"}, OctetCase{"IP_3", "300", kRange0To255, "100"},
        OctetCase{"IP_3", " 7", kRange0To255, "100"}, OctetCase{"MASK_0", "", kRange0To255, "255"},
        OctetCase{"MASK_3", "256", kRange0To255, "255"},
        OctetCase{"MASK_3", "-5", kRange0To255, "255"},
        OctetCase{"MASK_3", "255", std::nullopt, "255"},
        OctetCase{"Hip_0", "0", kRange1To223, "192"},
        OctetCase{"Hip_0", "224", kRange1To223, "192"}, OctetCase{"Hip_1", "", kRange0To255, "168"},
        OctetCase{"Hip_2", "-5", kRange0To255, "1"},
        OctetCase{"Hip_3", "300", kRange0To255, "100"}));

TEST_F(IpProgrammingTest, ManualOctetResetsDoNotDependOnTheAddressEdits) {
  Edit("IP_3").setText("7");
  Edit("Hip_3").setText("300");
  EXPECT_EQ(Edit("Hip_3").text, "100");
}

TEST_F(IpProgrammingTest, PresetAlternatesBetweenThe2xAnd192Networks) {
  session.IP_Set2x_ButtonClick();
  EXPECT_EQ(Texts("IP_"), (std::vector<std::string>{"2", "0", "0", "100"}));
  EXPECT_EQ(Texts("MASK_"), (std::vector<std::string>{"255", "0", "0", "0"}));
  session.IP_Set2x_ButtonClick();
  EXPECT_EQ(Texts("IP_"), (std::vector<std::string>{"192", "168", "1", "100"}));
  EXPECT_EQ(Texts("MASK_"), (std::vector<std::string>{"255", "255", "255", "0"}));
  Edit("IP_0").setText("10");
  session.IP_Set2x_ButtonClick();
  EXPECT_EQ(Texts("IP_"), (std::vector<std::string>{"192", "168", "1", "100"}));
  EXPECT_TRUE(person.messages.empty());
  EXPECT_TRUE(port.sent.empty());
}

struct ProgramCase {
  const char* name;
  std::array<const char*, 4> address;
  std::array<const char*, 4> mask;
  LinkState link;
  std::optional<Message> refusal;
  const char* programmed;  // bytes 16-23 when sent
};

class ProgramTest : public IpProgrammingTest, public ::testing::WithParamInterface<ProgramCase> {};

TEST_P(ProgramTest, MaskRulesThenControllerThenSend) {
  const ProgramCase& c = GetParam();
  Enter(c.address, c.mask);
  session.state.linkState = c.link;
  session.SetIP_KeyClick();
  const auto sent = TakeSent();
  if (c.refusal) {
    EXPECT_EQ(TakeMessages(), std::vector<Message>{*c.refusal});
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(session.state.linkState, c.link);
    return;
  }
  EXPECT_EQ(TakeMessages(), std::vector<Message>{kProgrammed});
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].host, "192.168.1.100");
  EXPECT_EQ(sent[0].port, 6454);
  EXPECT_TRUE(SameBytes(sent[0].bytes, Concat({Hex("41 72 74 2D 4E 65 74 00 28 99 00 0E 00 00"
                                                   "87 00"),
                                               Hex(c.programmed), Hex("07 90"), Repeat(0, 8)})));
  EXPECT_EQ(session.state.linkState, LinkState::CommandSent);
}

constexpr auto kSeen = LinkState::TrafficSeen;

INSTANTIATE_TEST_SUITE_P(Cases, ProgramTest,
                         ::testing::Values(ProgramCase{"Factory192",
                                                       {"192", "168", "1", "100"},
                                                       {"255", "255", "255", "0"},
                                                       kSeen,
                                                       std::nullopt,
                                                       "C0 A8 01 64 FF FF FF 00"},
                                           ProgramCase{"Network2",
                                                       {"2", "0", "0", "100"},
                                                       {"255", "0", "0", "0"},
                                                       kSeen,
                                                       std::nullopt,
                                                       "02 00 00 64 FF 00 00 00"},
                                           ProgramCase{"Network2WrongMask",
                                                       {"2", "0", "0", "100"},
                                                       {"255", "255", "0", "0"},
                                                       kSeen,
                                                       kMask2,
                                                       ""},
                                           ProgramCase{"Any192TakesThe192Rule",
                                                       {"192", "0", "2", "7"},
                                                       {"255", "255", "0", "0"},
                                                       kSeen,
                                                       kMask192,
                                                       ""},
                                           ProgramCase{"Network10HasNoRule",
                                                       {"10", "0", "0", "5"},
                                                       {"255", "255", "0", "0"},
                                                       kSeen,
                                                       std::nullopt,
                                                       "0A 00 00 05 FF FF 00 00"},
                                           ProgramCase{"TextRulesSoLeadingZeroEscapesThem",
                                                       {"02", "0", "0", "100"},
                                                       {"255", "255", "0", "0"},
                                                       kSeen,
                                                       std::nullopt,
                                                       "02 00 00 64 FF FF 00 00"},
                                           ProgramCase{"NoController",
                                                       {"192", "168", "1", "100"},
                                                       {"255", "255", "255", "0"},
                                                       LinkState::NoTraffic,
                                                       kNotFound,
                                                       ""},
                                           ProgramCase{"WrongMaskIsToldBeforeNoController",
                                                       {"2", "0", "0", "100"},
                                                       {"255", "255", "255", "0"},
                                                       LinkState::CommandSent,
                                                       kMask2,
                                                       ""}),
                         [](const ::testing::TestParamInfo<ProgramCase>& param) {
                           return param.param.name;
                         });

TEST_F(IpProgrammingTest, SecondCommandBeforeAnyReplyIsRefused) {
  Receive(ControllerReply{}.bytes());
  session.SetIP_KeyClick();
  ASSERT_EQ(TakeSent().size(), 1u);
  TakeMessages();
  session.SetIP_KeyClick();
  session.ResetSETClick();
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_EQ(TakeMessages(), (std::vector<Message>{kNotFound, kNotFound}));
}

TEST_F(IpProgrammingTest, FactoryResetCarriesTheLastProgrammedAddress) {
  Enter({"2", "0", "0", "100"}, {"255", "0", "0", "0"});
  Receive(ControllerReply{}.bytes());
  session.SetIP_KeyClick();
  Receive(ControllerReply{}.bytes());
  TakeSent();
  TakeMessages();
  session.ResetSETClick();
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(SameBytes(sent[0].bytes, Concat({Hex("41 72 74 2D 4E 65 74 00 28 99 00 0E 00 00"
                                                   "88 00 02 00 00 64 FF 00 00 00 07 90"),
                                               Repeat(0, 8)})));
  EXPECT_EQ(TakeMessages(), (std::vector<Message>{{" 恢复出厂命令已执行！ ", "提示"}}));
  EXPECT_EQ(session.state.linkState, LinkState::CommandSent);
}

// With its range message still open, an octet edit holds the invalid text; a command that
// runs meanwhile must not send it.
TEST_F(IpProgrammingTest, OctetUnderValidationNeverReachesTheWire) {
  Receive(ControllerReply{}.bytes());
  bool clicked = false;
  person.whileShown = [&] {
    if (clicked) return;
    clicked = true;
    session.SetIP_KeyClick();
  };
  Edit("IP_3").setText("300");
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_EQ(TakeMessages(), (std::vector<Message>{kRange0To255, kRange0To255}));
  EXPECT_EQ(Edit("IP_3").text, "100");
}

}  // namespace
