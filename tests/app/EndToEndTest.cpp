// The whole program against a simulated controller, end to end: the program in the lab's
// pc namespace with its windows driven as a technician drives them, artnet-node-sim in the
// node namespace. Every command of the main window is followed onto the wire and into the
// controller, whose log and answers show what it took.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "EndToEnd.h"
#include "ui/MonitorGridView.h"

namespace {

using namespace testing_support;

TEST_F(EndToEnd, FindsTheControllerShowsWhoItIsAndStopsPolling) {
  Start({"--at", "192.168.1.100"});
  ChooseAdapterAndFind("192.168.1.88");
  EXPECT_EQ(technician->text("Label1"),
            QStringLiteral("ArtNet Node 4P  <当前为Node节点模式> ART-NET To DMX"));
  EXPECT_EQ(technician->text("edit_Show_SN"),
            QStringLiteral("SN:12345  出厂时间:2022年7月  固件:V4.36"));
  // The program also hears its own polls, so the sender shown settles on the controller.
  EXPECT_TRUE(Shows("IP_InPut", QStringLiteral("192.168.1.100")));

  // Identified: the session polls no more while the link holds (it is given up after 2.2 s
  // of silence); only the program's own search for controllers goes on, a poll every 2.5
  // to 3 s, where the session's every 400 ms would be five in two seconds. A poll already
  // on its way when the reply came in may still arrive first.
  QTest::qWait(300);
  const std::size_t polls = node->linesWith("ArtPoll ").size();
  QTest::qWait(2000);
  EXPECT_LE(node->linesWith("ArtPoll ").size(), polls + 1);
}

TEST_F(EndToEnd, ReadsChangesTheShortNameAndSeesItAfterTheRestart) {
  Start({"--at", "192.168.1.100"});
  ChooseAdapterAndFind("192.168.1.88");
  technician->click("Read");
  EXPECT_EQ(technician->text("Edit_ShortName"), QStringLiteral("ArtNet Node 4P"));
  EXPECT_EQ(technician->text("ComboBox_Out_Port2"), QStringLiteral("1(01)"));

  technician->type("Edit_ShortName", QStringLiteral("舞台 Left"));
  technician->pick("ComboBox_Out_Port2", QStringLiteral("9(09)"));
  technician->pick("ComboBox_SubNetAddress", QStringLiteral("3(03)"));
  SendAndConfirm("btnWriteBytes", "OpNodeConfig");
  EXPECT_EQ(technician->messages.front(), QStringLiteral(" 命令已发送！ "));
  ASSERT_TRUE(NodeLogged("restarting"));

  // Silent while it restarts: the program loses the link and polls until the controller
  // answers with its new name, without the technician doing anything.
  ASSERT_TRUE(technician->waitFor(
      [&] { return technician->text("Label1").startsWith(QStringLiteral("舞台 Left")); }, 6000));
  technician->click("Read");
  EXPECT_EQ(technician->text("ComboBox_Out_Port2"), QStringLiteral("9(09)"));
  EXPECT_EQ(technician->text("ComboBox_SubNetAddress"), QStringLiteral("3(03)"));
}

TEST_F(EndToEnd, WorkModeChipAndRefreshComeBackInTheReply) {
  Start({"--at", "192.168.1.100"});
  ChooseAdapterAndFind("192.168.1.88");
  technician->pick("ComboBox_WorkStyle", QStringLiteral("2_Server服务器模式"));
  technician->pick("SEL_SPI_IC", QStringLiteral("BOX直连-专用(无需经电脑多盒子网线直连)"));
  technician->pick("ComboBox_Refresh", QStringLiteral("35"));
  SendAndConfirm("Mode_key", "OpWorkMode mode=1 chip=101 refresh=35Hz");
  AfterRestartFindAgain("192.168.1.88");
  EXPECT_TRUE(technician->text("Label1").endsWith(
      QStringLiteral("<当前为Server服务器模式> DMX To ART-NET")));

  technician->pick("ComboBox_WorkStyle", QStringLiteral("1_Node 节点模式"));
  technician->pick("SEL_SPI_IC", QStringLiteral("1_WS2801  双数据线灯带"));
  technician->click("Read");
  EXPECT_EQ(technician->text("ComboBox_WorkStyle"), QStringLiteral("2_Server服务器模式"));
  EXPECT_EQ(technician->text("SEL_SPI_IC"),
            QStringLiteral("BOX直连-专用(无需经电脑多盒子网线直连)"));
  EXPECT_EQ(technician->text("Edit_Refresh_Rate"), QStringLiteral("35"));
}

TEST_F(EndToEnd, SpiOrderAndDmxTimingReachTheController) {
  Start({"--at", "192.168.1.100"});
  ChooseAdapterAndFind("192.168.1.88");
  technician->pick("ComboBox_DAT1", QStringLiteral("2(02)"));
  technician->pick("ComboBox_CLK1", QStringLiteral("6(06)"));
  SendAndConfirm("btnSet_SPI_Port", "OpSpiOrder dat1=2 clk1=6");
  AfterRestartFindAgain("192.168.1.88");

  technician->click("SetBreakFromButton");
  technician->pick("BreakTimeComboBox", QStringLiteral("120"));
  technician->pick("BreakDelayComboBox", QStringLiteral("20"));
  technician->pick("DMX_Refresh_ComboBox", QStringLiteral("15"));
  SendAndConfirm("Button1", "OpDmxTiming break=120 delay=20 refresh=15Hz");
  AfterRestartFindAgain("192.168.1.88");
}

TEST_F(EndToEnd, DhcpReadShowsTheControllersStateAndASetChangesIt) {
  Start({"--at", "192.168.1.100"});
  ChooseAdapterAndFind("192.168.1.88");
  auto* dhcp = technician->find<QAbstractButton>("CheckBox_DHCP");
  auto* web = technician->find<QAbstractButton>("CheckBox_WEB");
  // The controller starts with DHCP off and its web page on.
  technician->click("Btn_read_DHCP");
  ASSERT_TRUE(NodeLogged("OpDhcpQuery"));
  ASSERT_TRUE(technician->waitFor([&] { return !dhcp->isChecked() && web->isChecked(); }, 2000));

  technician->click("CheckBox_DHCP");
  SendAndConfirm("Btn_set_DHCP", "OpDhcpSet dhcp=on web=on");
  AfterRestartFindAgain("192.168.1.88");
  technician->click("CheckBox_DHCP");
  EXPECT_FALSE(dhcp->isChecked());
  technician->click("Btn_read_DHCP");
  EXPECT_TRUE(technician->waitFor([&] { return dhcp->isChecked() && web->isChecked(); }, 2000));
}

TEST_F(EndToEnd, IpProgrammingMovesTheControllerToTheOtherNetwork) {
  Start({"--at", "192.168.1.100"});
  ChooseAdapterAndFind("192.168.1.88");
  technician->click("IP_Set2x_Button");
  EXPECT_EQ(technician->text("IP_0"), QStringLiteral("2"));
  SendAndConfirm("SetIP_Key", "OpVendorIpProg");
  EXPECT_TRUE(technician->messages.front().startsWith(QStringLiteral(" 变更IP命令已发送！  \n")));
  ASSERT_TRUE(NodeLogged("moved to 2.0.0.100"));

  // The technician gives the PC's other adapter, on the new network, and finds the box.
  ASSERT_TRUE(NodeLogged("restart over"));
  ChooseAdapterAndFind("2.0.0.88");
  // The program also hears its own polls, so the sender shown settles on the controller.
  EXPECT_TRUE(Shows("IP_InPut", QStringLiteral("2.0.0.100")));
}

TEST_F(EndToEnd, FactoryResetBringsTheControllerBackToItsFactoryAddress) {
  Start({"--at", "2.0.0.100/8", "--factory", "192.168.1.100/24"});
  ChooseAdapterAndFind("2.0.0.88");
  SendAndConfirm("ResetSET", "OpVendorIpProg");
  EXPECT_EQ(technician->messages.front(), QStringLiteral(" 恢复出厂命令已执行！ "));
  ASSERT_TRUE(NodeLogged("moved to 192.168.1.100"));
  ASSERT_TRUE(NodeLogged("restart over"));
  ChooseAdapterAndFind("192.168.1.88");
  // The program also hears its own polls, so the sender shown settles on the controller.
  EXPECT_TRUE(Shows("IP_InPut", QStringLiteral("192.168.1.100")));
}

// A controller on another network than the adapter the technician picked: with its
// address given by hand, the commands go straight to it.
TEST_F(EndToEnd, AManualTargetReachesAControllerOnAnotherNetwork) {
  Start({"--at", "10.0.0.100/8"});
  technician->pick("Sel_IP", QStringLiteral("192.168.1.88"));
  technician->click("handIP_CheckBox");
  for (const auto& [edit, octet] : {std::pair{"Hip_0", "10"}, std::pair{"Hip_1", "0"},
                                    std::pair{"Hip_2", "0"}, std::pair{"Hip_3", "100"}}) {
    technician->type(edit, QString::fromLatin1(octet));
  }
  technician->click("btn_HandIP");
  technician->pick("ComboBox_WorkStyle", QStringLiteral("1_Node 节点模式"));
  SendAndConfirm("Mode_key", "OpWorkMode mode=0");
  EXPECT_FALSE(node->linesWith("10.0.0.100 <- 10.0.0.5:6454 OpWorkMode").empty());
}

// The RGB test and the console, as the controller receives them.
TEST_F(EndToEnd, ChaseAndConsoleArriveWithTheirUniversesAndSequence) {
  Start({"--at", "192.168.1.100"});
  ChooseAdapterAndFind("192.168.1.88");
  technician->click("SpeedButton_RGB");
  ASSERT_TRUE(NodeLogged("ArtDmx net=0 sub=0 uni=15", 3));
  technician->click("SpeedButton_RGB");
  for (int universe = 0; universe < 16; ++universe) {
    EXPECT_GE(node->linesWith("uni=" + std::to_string(universe) + " seq=").size(), 3u) << universe;
  }

  // The console: universe 0, one Sequence after the other (its rate is measured on the
  // wire by the program's own lab test). The chase's last packets are logged first.
  QTest::qWait(200);
  const std::size_t before = node->linesWith("ArtDmx").size();
  technician->click("SpeedBut_Scr");
  ASSERT_TRUE(NodeLogged("ArtDmx", before + 20));
  technician->click("SpeedBut_Scr");
  const std::vector<std::string> frames = node->linesWith("ArtDmx");
  int previous = -1;
  for (std::size_t i = before; i < frames.size(); ++i) {
    EXPECT_NE(frames[i].find("uni=0 "), std::string::npos) << frames[i];
    const int sequence = std::stoi(frames[i].substr(frames[i].find("seq=") + 4));
    if (previous >= 0) {
      EXPECT_EQ(sequence, previous == 255 ? 1 : previous + 1) << frames[i];
    }
    previous = sequence;
  }
}

// A controller in server mode sends what its inputs receive; the monitor shows it.
TEST_F(EndToEnd, TheMonitorShowsWhatAControllerInServerModeSends) {
  Start({"--at", "192.168.1.100", "--mode", "server"});
  ChooseAdapterAndFind("192.168.1.88");
  technician->click("DispIN");
  QWidget* monitor = Window("TForm2");
  ASSERT_NE(monitor, nullptr);
  auto* grid = monitor->findChild<ui::MonitorGridView*>(QStringLiteral("StringGrid2"));
  ASSERT_NE(grid, nullptr);
  // The pattern climbs by one from channel to channel, and it moves.
  const auto level = [grid](int column) { return grid->cellText(column, 2).toInt(); };
  ASSERT_TRUE(technician->waitFor([&] { return !grid->cellText(1, 2).isEmpty(); }, 2000));
  const QString first = grid->cellText(1, 2);
  EXPECT_TRUE(technician->waitFor([&] { return grid->cellText(1, 2) != first; }, 2000));
  EXPECT_EQ((level(1) + 1) % 256, level(2));
}

}  // namespace
