#include "SessionFixture.h"
#include "session/Texts.h"

namespace {

using namespace testing_support;
using session::Colour;

struct IdentityCase {
  const char* name;
  ControllerReply reply;
  bool identified;
  std::string label1;
  Colour colour;
  std::string showSn;
  std::string editShowSn;
};

ControllerReply With(std::function<void(ControllerReply&)> change) {
  ControllerReply reply;
  change(reply);
  return reply;
}

const std::string kNode = "  <当前为Node节点模式> ART-NET To DMX";
const std::string kServer = "  <当前为Server服务器模式> DMX To ART-NET";

class NodeIdentityTest : public SessionTest, public ::testing::WithParamInterface<IdentityCase> {
 protected:
  NodeIdentityTest() { Start(); }
};

TEST_P(NodeIdentityTest, ShowsWhoAnswered) {
  const IdentityCase& c = GetParam();
  Receive(c.reply.bytes());
  EXPECT_EQ(session.state.controllerIdentified, c.identified);
  EXPECT_EQ(session.panel.Label1.text, c.label1);
  EXPECT_EQ(session.panel.Label1.fontColour, c.colour);
  EXPECT_EQ(session.panel.ShowSN.text, c.showSn);
  EXPECT_EQ(session.panel.edit_Show_SN.text, c.editShowSn);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, NodeIdentityTest,
    ::testing::Values(
        IdentityCase{"MakersExample", ControllerReply{}, true, "Q-340 Stage Left" + kNode,
                     Colour::Red, "SN:12345", "SN:12345  出厂时间:2022年7月  固件:V4.36"},
        IdentityCase{"SerialZeroIsIdentifiedButShownAsNone",
                     With([](auto& r) { r.serialDigits = "00000000"; }), true,
                     "Q-340 Stage Left" + kNode, Colour::Red, "", "没有查找到设备!"},
        IdentityCase{"YearByteFiveShowsAs205", With([](auto& r) { r.year = 5; }), true,
                     "Q-340 Stage Left" + kNode, Colour::Red, "SN:12345",
                     "SN:12345  出厂时间:205年7月  固件:V4.36"},
        IdentityCase{"NonNumericSerialOfTheMakersTag",
                     With([](auto& r) { r.serialDigits = "12AB5678"; }), true,
                     "Q-340 Stage Left" + kNode, Colour::Red, "SN:8888",
                     "SN:8888  出厂时间:2022年7月  固件:V4.36"},
        IdentityCase{"OlderTagWithNonNumericSerial", With([](auto& r) {
                       r.tag = "[100001]ARTNE";
                       r.serialDigits = "--------";
                     }),
                     true, "Q-340 Stage Left" + kNode, Colour::Red, "SN:2680",
                     "SN:2680  出厂时间:2022年7月  固件:V4.36"},
        IdentityCase{"OlderTagWithSerial", With([](auto& r) { r.tag = "[100001]ARTNE"; }), true,
                     "Q-340 Stage Left" + kNode, Colour::Red, "SN:12345",
                     "SN:12345  出厂时间:2022年7月  固件:V4.36"},
        IdentityCase{"UnknownTagShowsTheNameOnly", With([](auto& r) { r.tag = "[OTHER]ARTNET"; }),
                     false, "Q-340 Stage Left" + kNode, Colour::Red, "", "没有查找到设备!"},
        IdentityCase{"ServerMode", With([](auto& r) { r.style = 1; }), true,
                     "Q-340 Stage Left" + kServer, Colour::DesktopBackground, "SN:12345",
                     "SN:12345  出厂时间:2022年7月  固件:V4.36"}),
    [](const ::testing::TestParamInfo<IdentityCase>& param) { return param.param.name; });

class NodeIdentityEffectsTest : public SessionTest {
 protected:
  NodeIdentityEffectsTest() {
    Start();
    TakeSent();
  }
};

TEST_F(NodeIdentityEffectsTest, UnknownTagKeepsPolling) {
  ControllerReply reply;
  reply.tag = "[OTHER]ARTNET";
  Receive(reply.bytes());
  Tick(2);
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(IsArtPoll(sent[0]));
}

TEST_F(NodeIdentityEffectsTest, TwoPortControllerDisablesPortsThreeAndFourUntilAFourPortOne) {
  auto& panel = session.panel;
  const auto portsThreeAndFour = [&] {
    return std::vector<bool>{panel.ComboBox_In_Port3.enabled, panel.ComboBox_In_Port4.enabled,
                             panel.ComboBox_Out_Port3.enabled, panel.ComboBox_Out_Port4.enabled};
  };
  ControllerReply reply;
  reply.numPortsLo = 2;
  Receive(reply.bytes());
  EXPECT_EQ(portsThreeAndFour(), std::vector<bool>(4, false));
  EXPECT_TRUE(panel.ComboBox_In_Port2.enabled);
  reply.numPortsLo = 4;
  Receive(reply.bytes());
  EXPECT_EQ(portsThreeAndFour(), std::vector<bool>(4, true));
}

}  // namespace
