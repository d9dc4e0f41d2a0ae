#include "SessionFixture.h"
#include "session/Texts.h"

namespace {

using namespace testing_support;
using artnet::ConfigPacket;

class SettingsCommandsTest : public SessionTest {
 protected:
  SettingsCommandsTest() {
    Start();
    TakeSent();
  }

  Bytes SendOne(void (session::MainSession::*handler)()) {
    (session.*handler)();
    auto sent = TakeSent();
    EXPECT_EQ(sent.size(), 1u);
    return sent.empty() ? Bytes{} : sent[0].bytes;
  }

  static Bytes Field(const Bytes& image, artnet::Field field) {
    return Bytes(image.begin() + static_cast<std::ptrdiff_t>(field.offset),
                 image.begin() + static_cast<std::ptrdiff_t>(field.end()));
  }
};

TEST_F(SettingsCommandsTest, WorkModeStraightAfterStartIsTheFreshImage) {
  const Bytes sent = SendOne(&session::MainSession::Mode_keyClick);
  EXPECT_TRUE(SameBytes(sent, Concat({Hex("41 72 74 2D 4E 65 74 00 38 99 00 0E"),
                                      Repeat(0, 106 - 12),  // bytes 12-105 never written
                                      Hex("12"),            // Command
                                      Hex("00 00"),         // ExtTag
                                      Hex("05 AA 55 00"),   // signature, byte 112 untouched
                                      Hex("00 00"),
                                      Hex("00 2C 00"),  // prompt entry, 44 Hz, node mode
                                      Repeat(0, 56)})));
  EXPECT_EQ(TakeMessages(), (std::vector<Message>{{" 命令已发送！ ", "提示"}}));
  EXPECT_EQ(session.state.linkState, session::LinkState::CommandSent);
}

TEST_F(SettingsCommandsTest, WorkModeSendsChipCodeRefreshAndMode) {
  struct Case {
    int chip, refresh, mode;
    const char* bytes115to117;
  };
  for (const Case& c :
       {Case{12, 5, 2, "65 23 02"}, Case{0, 0, 0, "00 2C 00"}, Case{11, 10, 5, "0B 0F 05"}}) {
    session.panel.SEL_SPI_IC.setIndex(c.chip);
    session.panel.ComboBox_Refresh.setIndex(c.refresh);
    session.panel.ComboBox_WorkStyle.setIndex(c.mode);
    EXPECT_EQ(Field(SendOne(&session::MainSession::Mode_keyClick), artnet::Field{115, 3}),
              Hex(c.bytes115to117))
        << c.chip;
  }
}

TEST_F(SettingsCommandsTest, SpiOrderSendsBothPositionsAndKeepsBytes102And103) {
  session.panel.ComboBox_Out_Port3.setIndex(9);
  session.btnWriteBytesClick();
  session.panel.ComboBox_DAT1.setIndex(0);
  session.panel.ComboBox_CLK1.setIndex(255);
  TakeSent();
  const Bytes sent = SendOne(&session::MainSession::btnSet_SPI_PortClick);
  EXPECT_EQ(Field(sent, ConfigPacket::SwOut), Hex("00 FF 89 83"));
  EXPECT_EQ(Field(sent, ConfigPacket::ExtTag), Hex("AA 5A"));
  EXPECT_EQ(sent[ConfigPacket::NetSwitch.offset], 0);
}

TEST_F(SettingsCommandsTest, DmxTimingWithStartSelectionsKeepsTheNetOfTheLastWrite) {
  session.panel.ComboBox_NetAddress.setIndex(5);
  session.btnWriteBytesClick();
  TakeSent();
  const Bytes sent = SendOne(&session::MainSession::Button1Click);
  EXPECT_EQ(Field(sent, ConfigPacket::SwOut), Hex("28 05 2C 00"));
  EXPECT_EQ(sent[ConfigPacket::NetSwitch.offset], 0x85);
  EXPECT_EQ(sent[ConfigPacket::Command.offset], 0x15);

  session.panel.BreakTimeComboBox.setIndex(90);     // "120"
  session.panel.BreakDelayComboBox.setIndex(0);     // "1"
  session.panel.DMX_Refresh_ComboBox.setIndex(10);  // "15"
  EXPECT_EQ(Field(SendOne(&session::MainSession::Button1Click), ConfigPacket::SwOut),
            Hex("78 01 0F 00"));
}

TEST_F(SettingsCommandsTest, AdvancedToggleShowsThenHidesTheTimingGroup) {
  auto& panel = session.panel;
  for (const bool expected : {true, false, true}) {
    panel.SetBreakFromButton.down = !panel.SetBreakFromButton.down;
    session.SetBreakFromButtonClick();
    EXPECT_EQ(panel.BreakTimGroupBox.visible, expected);
  }
}

TEST_F(SettingsCommandsTest, DhcpQuerySendsTheBoxesQuietly) {
  session.panel.CheckBox_DHCP.checked = true;
  const Bytes sent = SendOne(&session::MainSession::Btn_read_DHCPClick);
  EXPECT_EQ(Field(sent, ConfigPacket::OpCode), Hex("33 99"));
  EXPECT_EQ(Field(sent, artnet::Field{100, 2}), Hex("01 00"));
  EXPECT_EQ(sent[ConfigPacket::Command.offset], 0x1D);
  EXPECT_TRUE(person.messages.empty());
  EXPECT_EQ(session.state.linkState, session::LinkState::CommandSent);
}

TEST_F(SettingsCommandsTest, DhcpChangeSendsTheDhcpBoxAndTheReportedWebFlag) {
  Receive(ControllerReply{}.bytes());
  Receive(ArtNet(artnet::OpDhcpQuery, Concat({Hex("00 00 00 00 01"), Repeat(0, 15)})));
  TakeSent();
  session.panel.CheckBox_DHCP.checked = true;
  const Bytes sent = SendOne(&session::MainSession::Btn_set_DHCPClick);
  EXPECT_EQ(Field(sent, ConfigPacket::OpCode), Hex("34 99"));
  EXPECT_EQ(Field(sent, artnet::Field{100, 2}), Hex("01 01"));
  EXPECT_EQ(sent[ConfigPacket::Command.offset], 0x10);
  EXPECT_EQ(Field(sent, ConfigPacket::ExtTag), Hex("AA 5D"));
  EXPECT_EQ(TakeMessages(), (std::vector<Message>{{" DHCP命令已发送！ ", "提示"}}));
}

TEST_F(SettingsCommandsTest, ManualTargetOnA2xAdapterTakesCommandsArtPollStaysOnBroadcast) {
  PickAdapter(1);  // 2.0.0.88
  session.panel.handIP_CheckBox.checked = true;
  session.panel.Hip_0.setText("2");
  session.panel.Hip_1.setText("0");
  session.panel.Hip_2.setText("0");
  session.handIP_CheckBoxClick();
  TakeSent();
  session.Mode_keyClick();
  session.Btn_read_DHCPClick();
  session.Btn_set_DHCPClick();
  for (const auto& command : TakeSent())
    EXPECT_EQ(command.host, "2.0.0.100");
  session.SendArtPoll();
  EXPECT_EQ(TakeSent().at(0).host, "2.255.255.255");
}

}  // namespace
