#include "SessionFixture.h"
#include "session/Texts.h"

namespace {

using namespace testing_support;
using session::texts::kHint;

class StartupTest : public SessionTest {};

TEST_F(StartupTest, FirstArtPollGoesToTheDefaultTextThenToTheManualTargetDefaults) {
  Start();
  const auto first = TakeSent();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].host, "192.168.001.255");
  EXPECT_EQ(first[0].port, 6454);
  EXPECT_TRUE(SameBytes(first[0].bytes, Hex("41 72 74 2D 4E 65 74 00 00 20 00 0E 03 00")));

  Tick(2);
  const auto later = TakeSent();
  ASSERT_EQ(later.size(), 1u);
  EXPECT_EQ(later[0].host, "192.168.1.100");
  EXPECT_EQ(later[0].port, 6454);
  EXPECT_EQ(port.localPort, 6454);
}

TEST_F(StartupTest, OwnReplyAnnounces192_168_1_166WhateverTheAdapters) {
  Start();
  EXPECT_EQ(session.pollReplyBuffer.bytes()[10], 192);
  EXPECT_EQ(session.pollReplyBuffer.bytes()[13], 166);
  EXPECT_TRUE(
      SameBytes(session.pollReplyBuffer.view(artnet::PollReplyBuffer::BindIp), Hex("C0 A8 01 A6")));
}

TEST_F(StartupTest, ControlsStartAsTheOperatorExpects) {
  Start();
  const auto& panel = session.panel;
  EXPECT_EQ(panel.caption, session::texts::kWindowCaption);
  EXPECT_EQ(panel.LongName_cnt.text, "37");
  EXPECT_EQ(panel.ShortName_cnt.text, "10");
  EXPECT_EQ(panel.IP_InPut.text, "这里显示目标IP");
  EXPECT_FALSE(panel.IP_InPut.enabled);
  EXPECT_EQ(panel.Edit_Refresh_Rate.text, "--");
  EXPECT_FALSE(panel.Edit_Refresh_Rate.enabled);
  EXPECT_EQ(panel.Label1.text, "");
  // The colour of the status line in the layout, which a server-mode reply keeps.
  EXPECT_EQ(panel.Label1.fontColour, session::Colour::DesktopBackground);
  EXPECT_EQ(panel.ShowSN.text, "");
  EXPECT_EQ(panel.Memo2.lines.size(), 31u);
  EXPECT_FALSE(panel.Label_sdisip.visible);
  EXPECT_FALSE(panel.Hip_0.visible);
  EXPECT_FALSE(panel.Hip_3.visible);
  EXPECT_FALSE(panel.btn_HandIP.visible);
  EXPECT_FALSE(panel.BreakTimGroupBox.visible);
  EXPECT_FALSE(panel.CheckBox_WEB.enabled);
  EXPECT_TRUE(panel.Timer1.enabled);
  EXPECT_EQ(panel.Timer1.intervalMs, 200);
  EXPECT_FALSE(session.state.controllerIdentified);
  EXPECT_EQ(session.state.subnetTargetText, "192.168.1.100");
  EXPECT_TRUE(person.messages.empty());
}

TEST_F(StartupTest, ListsHoldTheirEntriesAndDefaults) {
  Start();
  auto& panel = session.panel;
  struct Case {
    const char* name;
    const session::ComboModel& list;
    std::size_t entries;
    std::string first, last, selected;
  };
  const Case cases[] = {
      {"In_Port1", panel.ComboBox_In_Port1, 16, "0(00)", "15(0F)", "0(00)"},
      {"In_Port4", panel.ComboBox_In_Port4, 16, "0(00)", "15(0F)", "3(03)"},
      {"Out_Port2", panel.ComboBox_Out_Port2, 16, "0(00)", "15(0F)", "1(01)"},
      {"Out_Port3", panel.ComboBox_Out_Port3, 16, "0(00)", "15(0F)", "2(02)"},
      {"SubNet", panel.ComboBox_SubNetAddress, 16, "0(00)", "15(0F)", "0(00)"},
      {"Net", panel.ComboBox_NetAddress, 128, "0[00]", "127[7F]", "0[00]"},
      {"WorkStyle", panel.ComboBox_WorkStyle, 6, "1_Node 节点模式", "6_订制专用2--非专用勿设",
       "1_Node 节点模式"},
      {"SpiIc", panel.SEL_SPI_IC, 13, "选择SPI口信号;出厂WS2812 Hig speed",
       "BOX直连-专用(无需经电脑多盒子网线直连)", "选择SPI口信号;出厂WS2812 Hig speed"},
      {"Refresh", panel.ComboBox_Refresh, 11, "44", "15", "44"},
      {"DAT1", panel.ComboBox_DAT1, 256, "0(00)", "255(FF)", "0(00)"},
      {"CLK1", panel.ComboBox_CLK1, 256, "0(00)", "255(FF)", "4(04)"},
      {"BreakTime", panel.BreakTimeComboBox, 91, "30", "120", "40"},
      {"BreakDelay", panel.BreakDelayComboBox, 20, "1", "20", "5"},
      {"DmxRefresh", panel.DMX_Refresh_ComboBox, 11, "44", "15", "44"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(c.list.items.size(), c.entries);
    EXPECT_EQ(c.list.items.front(), c.first);
    EXPECT_EQ(c.list.items.back(), c.last);
    EXPECT_EQ(c.list.text(), c.selected);
  }
}

TEST_F(StartupTest, DefaultAdapterIsOnlyShownSelectedDestinationsStay) {
  adapters.adapters = {FakeAdapters::Up("10.0.0.5"), FakeAdapters::Up("192.168.1.20")};
  Start();
  EXPECT_EQ(session.panel.Sel_IP.text(), "192.168.1.20");
  EXPECT_EQ(session.state.adapterSelector, 192);
  EXPECT_EQ(session.state.subnetTargetText, "192.168.1.100");
}

TEST_F(StartupTest, WithoutAnAdapterOn192_168_1TheFirstStaysSelected) {
  adapters.adapters = {FakeAdapters::Up("10.0.0.5"), FakeAdapters::Up("172.16.0.7")};
  Start();
  EXPECT_EQ(session.panel.Sel_IP.text(), "10.0.0.5");
}

TEST_F(StartupTest, PortHeldByAnotherProgramIsToldOnceWhenTheWindowShows) {
  port.bindOutcome = {false, "qlcplus (PID 4242)"};
  Start();
  EXPECT_TRUE(person.messages.empty());  // nothing before the window is there
  EXPECT_EQ(TakeSent().size(), 1u);      // the first ArtPoll still goes out
  session.FormShow();
  session.FormShow();
  ASSERT_EQ(person.messages.size(), 1u);
  EXPECT_EQ(person.messages[0],
            (Message{" UDP端口6454已被其它程序占用，无法接收控制器数据！请关闭其它ART-NET软件后"
                     "重新打开本软件。 \n占用程序: qlcplus (PID 4242)",
                     std::string(kHint)}));
}

TEST_F(StartupTest, PortHeldByAnUnknownProgramIsToldWithoutTheHolderLine) {
  port.bindOutcome = {false, ""};
  Start();
  session.FormShow();
  ASSERT_EQ(person.messages.size(), 1u);
  EXPECT_EQ(person.messages[0].text, session::texts::kPortInUse);
}

TEST_F(StartupTest, BoundPortIsNotMentioned) {
  Start();
  session.FormShow();
  EXPECT_TRUE(person.messages.empty());
}

}  // namespace
