// The program's session against the simulated controller: what the program writes, the
// controller takes, and what the controller reports, the program reads back.
#include <algorithm>

#include "SimFixture.h"
#include "session/SessionFixture.h"
#include "session/Texts.h"

namespace {

using namespace sim_testing;
namespace texts = session::texts;

class ProgramAndControllerTest : public SessionTest {
 protected:
  Controller controller{ControllerOptions{}};
  TimePoint now = kT0;

  ProgramAndControllerTest() { Start(); }

  void SwitchOn(const ControllerOptions& options) { controller = Controller(options); }

  // Hands everything the program sent to the controller, and its answers to the program.
  void Exchange() {
    for (const SentDatagram& sent : TakeSent()) {
      for (const sim::Outgoing& answer : controller.receive(sent.bytes, kConsole, now))
        Receive(answer.bytes, (controller.state().ip).text());
    }
  }

  void Poll() {
    session.SendArtPoll();
    Exchange();
  }

  void Click(void (session::MainSession::*handler)()) {
    (session.*handler)();
    Exchange();
  }

  void WaitForRestart() { now += controller.options().restartTime; }

  static void Select(session::ComboModel& list, const std::string& text) {
    const auto found = std::find(list.items.begin(), list.items.end(), text);
    ASSERT_NE(found, list.items.end()) << text;
    list.setIndex(static_cast<int>(found - list.items.begin()));
  }
};

struct IdentityCase {
  const char* name;
  sim::Tag tag;
  int ports;
  std::uint8_t workMode;
  bool identified;
  std::string_view mode;
  std::string editShowSn;
};

TEST_F(ProgramAndControllerTest, TheProgramRecognisesEachKindOfController) {
  const std::string known = "SN:12345  出厂时间:2022年7月  固件:V4.36";
  for (const IdentityCase& c :
       {IdentityCase{"Korva", sim::Tag::Korva, 4, 0, true, texts::kNodeMode, known},
        IdentityCase{"OlderTag", sim::Tag::Legacy100001, 4, 0, true, texts::kNodeMode, known},
        IdentityCase{"AnotherMaker", sim::Tag::Unknown, 4, 0, false, texts::kNodeMode,
                     "没有查找到设备!"},
        IdentityCase{"TwoPortServer", sim::Tag::Korva, 2, 1, true, texts::kServerMode, known}}) {
    SCOPED_TRACE(c.name);
    ControllerOptions options;
    options.tag = c.tag;
    options.ports = c.ports;
    options.workMode = c.workMode;
    options.shortName = Padded("Q-340", 5);
    SwitchOn(options);
    Poll();
    EXPECT_EQ(session.state.controllerIdentified, c.identified);
    EXPECT_EQ(session.panel.Label1.text, "Q-340" + std::string(c.mode));
    EXPECT_EQ(session.panel.edit_Show_SN.text, c.editShowSn);
    EXPECT_EQ(session.panel.ComboBox_In_Port3.enabled, c.ports == 4);
  }
}

TEST_F(ProgramAndControllerTest, NamesAddressesAndModeWrittenAreReadBack) {
  auto& panel = session.panel;
  panel.Edit_ShortName.setText("舞台左");
  panel.Edit_LongName.setText("Stage left pixel bars");
  for (std::size_t input = 0; input < 4; ++input) {
    panel.inPorts()[input]->setIndex(static_cast<int>(4 + input));
    panel.outPorts()[input]->setIndex(static_cast<int>(8 + input));
  }
  panel.ComboBox_NetAddress.setIndex(5);
  panel.ComboBox_SubNetAddress.setIndex(1);
  Click(&session::MainSession::btnWriteBytesClick);
  ASSERT_TRUE(controller.restarting(now));

  WaitForRestart();
  panel.ComboBox_WorkStyle.setIndex(1);
  panel.SEL_SPI_IC.setIndex(12);  // the direct link, code 0x65
  Select(panel.ComboBox_Refresh, "35");
  Click(&session::MainSession::Mode_keyClick);
  ASSERT_TRUE(controller.restarting(now));

  // The controls forget what was written; only the controller's reply can bring it back.
  WaitForRestart();
  panel.Edit_ShortName.setText("x");
  panel.Edit_LongName.setText("x");
  for (session::ComboModel* list :
       {&panel.ComboBox_In_Port1, &panel.ComboBox_In_Port4, &panel.ComboBox_Out_Port1,
        &panel.ComboBox_Out_Port4, &panel.ComboBox_NetAddress, &panel.ComboBox_SubNetAddress,
        &panel.ComboBox_WorkStyle, &panel.SEL_SPI_IC})
    list->setIndex(0);
  Poll();
  session.ReadClick();

  EXPECT_EQ(panel.Edit_ShortName.text, "舞台左");
  EXPECT_EQ(panel.Edit_LongName.text, "Stage left pixel bars");
  EXPECT_EQ(panel.ComboBox_In_Port1.index, 4);
  EXPECT_EQ(panel.ComboBox_In_Port4.index, 7);
  EXPECT_EQ(panel.ComboBox_Out_Port1.index, 8);
  EXPECT_EQ(panel.ComboBox_Out_Port4.index, 11);
  EXPECT_EQ(panel.ComboBox_NetAddress.index, 5);
  EXPECT_EQ(panel.ComboBox_SubNetAddress.index, 1);
  EXPECT_EQ(panel.ComboBox_WorkStyle.index, 1);
  EXPECT_EQ(panel.SEL_SPI_IC.index, 12);
  EXPECT_EQ(panel.Edit_Refresh_Rate.text, "35");
  EXPECT_EQ(panel.Label1.text, "舞台左" + std::string(texts::kServerMode));
}

TEST_F(ProgramAndControllerTest, SpiOrderAndDmxTimingReachTheController) {
  auto& panel = session.panel;
  panel.ComboBox_DAT1.setIndex(2);
  panel.ComboBox_CLK1.setIndex(6);
  Click(&session::MainSession::btnSet_SPI_PortClick);
  WaitForRestart();
  Select(panel.BreakTimeComboBox, "120");
  Select(panel.BreakDelayComboBox, "20");
  Select(panel.DMX_Refresh_ComboBox, "15");
  Click(&session::MainSession::Button1Click);
  WaitForRestart();
  // OpWorkMode now goes out with the bytes the two commands before left in the image.
  Click(&session::MainSession::Mode_keyClick);

  EXPECT_EQ(controller.state().spiDat1, 2);
  EXPECT_EQ(controller.state().spiClk1, 6);
  EXPECT_EQ(controller.state().breakTime, 120);
  EXPECT_EQ(controller.state().breakDelay, 20);
  EXPECT_EQ(controller.state().dmxRefreshHz, 15);
  EXPECT_TRUE(controller.restarting(now));
}

TEST_F(ProgramAndControllerTest, DhcpSwitchesAreSetAndReadBackWithEitherReplyCode) {
  auto& panel = session.panel;
  for (const bool asF800 : {false, true}) {
    SCOPED_TRACE(asF800 ? "0xF800" : "0x9933");
    ControllerOptions options;
    options.dhcpReplyAsF800 = asF800;
    SwitchOn(options);
    panel.CheckBox_DHCP.checked = true;
    panel.CheckBox_WEB.checked = false;
    Click(&session::MainSession::Btn_set_DHCPClick);
    EXPECT_TRUE(controller.state().dhcp);
    EXPECT_FALSE(controller.state().web);

    WaitForRestart();
    panel.CheckBox_DHCP.checked = false;
    panel.CheckBox_WEB.checked = true;
    Click(&session::MainSession::Btn_read_DHCPClick);
    EXPECT_TRUE(panel.CheckBox_DHCP.checked);
    EXPECT_FALSE(panel.CheckBox_WEB.checked);
  }
}

TEST_F(ProgramAndControllerTest, IpProgrammingAndFactoryResetMoveTheController) {
  ControllerOptions options;
  options.factoryIp = artnet::Ipv4{2, 0, 0, 100};
  options.factoryMask = artnet::Ipv4{255, 0, 0, 0};
  SwitchOn(options);
  Poll();  // the address commands need a controller that answered
  auto& panel = session.panel;
  panel.IP_3.setText("123");
  Click(&session::MainSession::SetIP_KeyClick);
  EXPECT_EQ(controller.state().ip, (artnet::Ipv4{192, 168, 1, 123}));
  EXPECT_EQ(controller.state().mask, (artnet::Ipv4{255, 255, 255, 0}));

  WaitForRestart();
  Poll();
  EXPECT_EQ(ToHex(session.pollReplyBuffer.view(artnet::PollReplyBuffer::IP)), "C0 A8 01 7B");
  Click(&session::MainSession::ResetSETClick);
  EXPECT_EQ(controller.state().ip, (artnet::Ipv4{2, 0, 0, 100}));
  EXPECT_EQ(controller.state().mask, (artnet::Ipv4{255, 0, 0, 0}));
}

}  // namespace
