#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <string_view>

#include "WatchFixture.h"
#include "watch/ControllerColumns.h"
#include "watch/Texts.h"

namespace {

using namespace testing_support;
using namespace std::chrono_literals;

constexpr const char* kShownController = "SN:12345 “Q-340 Stage Left”";
// The work mode command's values once the form holds the controller's reply.
constexpr const char* kWorkModeValues =
    "：工作模式 “1_Node 节点模式”、像素芯片 “4_WS2812/13/15/18_1360高速”、刷新率 44 Hz";

class OperationRecordTest : public WatchTest {
 protected:
  OperationRecordTest() { session.FormCreate(); }

  static Bytes Reply(const std::string& shortName, const std::string& serial = "00012345") {
    ControllerReply reply;
    reply.shortName = shortName;
    reply.serialDigits = serial;
    return reply.bytes();
  }

  std::string LastDestination() const { return port.sent.back().host; }
};

// Commands only: polls, the own reply and DMX are traffic, not operations.
TEST_F(OperationRecordTest, CommandsAreRecordedWithWhereTheyWentAndTheControllerShown) {
  session.Mode_keyClick();
  const std::string first = LastDestination();
  Receive(ControllerReply{}.bytes());
  session.Btn_read_DHCPClick();
  const std::string second = LastDestination();
  Receive(ArtNet(artnet::OpPoll, Hex("00 0E 02 00")), "192.168.1.77");

  EXPECT_EQ(Lines("命令"),
            (std::vector<std::string>{
                "更改控制模式 → " + first +
                    " (未识别到控制器)：工作模式 “1_Node 节点模式”、像素芯片 "
                    "“选择SPI口信号;出厂WS2812 Hig speed”、刷新率 44 Hz",
                "读取DHCP/WEB设置 → " + second + " (控制器 " + kShownController + ")"}));
  ASSERT_FALSE(watch.record().lines().empty());
  EXPECT_EQ(watch::TimeText(watch.record().lines()[0].time), "2026-12-12 14:30:45");
}

TEST_F(OperationRecordTest, AFailedSendIsRecordedWithItsErrorAndNotChecked) {
  Receive(ControllerReply{}.bytes());
  port.beforeSend = [] { throw std::runtime_error("Null Remote Address"); };
  EXPECT_THROW(session.Mode_keyClick(), std::runtime_error);
  port.beforeSend = nullptr;
  Wait(20s);
  EXPECT_EQ(Lines("命令"),
            std::vector<std::string>{"更改控制模式 → " + std::string(kController) + " (控制器 " +
                                     kShownController + ")" + kWorkModeValues +
                                     " 发送失败：Null Remote Address"});
  EXPECT_TRUE(Lines("核对").empty());
}

TEST_F(OperationRecordTest, TheDhcpQueryIsRecordedButNotChecked) {
  Receive(ControllerReply{}.bytes());
  session.Btn_read_DHCPClick();
  Wait(20s);
  EXPECT_EQ(Lines("命令").size(), 1u);
  EXPECT_TRUE(Lines("核对").empty());
}

// A reply can cross the command on the wire: one that comes before the controller can have
// restarted decides nothing, the one after the restart does.
TEST_F(OperationRecordTest, AReplyStraightAfterTheCommandDecidesNothing) {
  Receive(ControllerReply{}.bytes());
  session.panel.Edit_ShortName.setText("Stage 7");
  session.btnWriteBytesClick();
  Wait(200ms);
  Receive(ControllerReply{}.bytes());
  EXPECT_TRUE(Lines("核对").empty());
  Wait(3s);
  ControllerReply restarted;
  restarted.shortName = "Stage 7";
  Receive(restarted.bytes());
  EXPECT_EQ(Lines("核对"), std::vector<std::string>{"更改.端口/名称 (" +
                                                    std::string(kShownController) + ")：已生效"});
}

// Two writes before the controller answered: the one reply checks both, and a setting the
// second changed again is expected at its second value.
TEST_F(OperationRecordTest, CommandsBeforeOneReplyAreCheckedTogether) {
  Receive(ControllerReply{}.bytes());
  session.panel.ComboBox_WorkStyle.setIndex(1);
  session.Mode_keyClick();
  session.panel.ComboBox_WorkStyle.setIndex(0);
  session.panel.SEL_SPI_IC.setIndex(5);
  session.Mode_keyClick();
  session.btnSet_SPI_PortClick();
  Wait(3s);
  ControllerReply restarted;
  restarted.spiIc = 5;
  Receive(restarted.bytes());
  EXPECT_EQ(Lines("核对"), std::vector<std::string>{
                               "更改控制模式、更改SPI端口排序 (" + std::string(kShownController) +
                               ")：已生效；已发送，回复中不含此项，无法核对：DAT1/CLK1排序"});
}

// With no controller shown, the command went to whoever listens: the first controller to
// answer decides, and the line names it. While one is shown, another's reply decides nothing.
TEST_F(OperationRecordTest, TheControllerThatAnswersIsTheOneChecked) {
  session.panel.SEL_SPI_IC.setIndex(4);
  session.Mode_keyClick();
  Wait(3s);
  Receive(Reply("Left", "00000001"), "192.168.1.101");
  EXPECT_EQ(Lines("核对"), std::vector<std::string>{"更改控制模式：SN:1 “Left” 已生效"});

  session.panel.ComboBox_WorkStyle.setIndex(1);
  session.Mode_keyClick();
  Wait(3s);
  Receive(Reply("Right", "00000002"), "192.168.1.102");
  EXPECT_EQ(Lines("核对").size(), 1u);
  Receive(Reply("Left", "00000001"), "192.168.1.101");
  EXPECT_EQ(Lines("核对").back(), "更改控制模式 (SN:1 “Left”)：未生效，工作模式 应为1，实为0");
}

// Each command's line says what it set, by name and value as the window shows them: the
// new address of an address change above all, which the record is read back for.
TEST_F(OperationRecordTest, EachCommandLineSaysTheValuesSent) {
  struct Case {
    const char* name;
    std::function<void(session::MainSession&)> command;
    std::string values;
  };
  const std::vector<Case> cases{
      {"names and ports",
       [](session::MainSession& s) {
         s.panel.Edit_ShortName.setText("舞台 7");
         s.panel.Edit_LongName.setText("Left wing");
         s.panel.ComboBox_NetAddress.setIndex(5);
         s.panel.ComboBox_SubNetAddress.setIndex(2);
         s.panel.ComboBox_Out_Port2.setIndex(9);
         s.btnWriteBytesClick();
       },
       "短名称 “舞台 7”、长名称 “Left wing”、Net 5、Sub-Net 2、输入端口 0/1/2/3、输出端口 "
       "0/9/2/3"},
      {"work mode and the direct link chip",
       [](session::MainSession& s) {
         s.panel.ComboBox_WorkStyle.setIndex(1);
         s.panel.SEL_SPI_IC.setIndex(12);
         s.panel.ComboBox_Refresh.setIndex(4);
         s.Mode_keyClick();
       },
       "工作模式 “2_Server服务器模式”、像素芯片 “BOX直连-专用(无需经电脑多盒子网线直连)”、"
       "刷新率 40 Hz"},
      {"SPI order", [](session::MainSession& s) { s.btnSet_SPI_PortClick(); },
       "DAT1 0、CLK/DAT2 4"},
      {"DMX timing", [](session::MainSession& s) { s.Button1Click(); },
       "BreakT 40、BL 5、DMX刷新率 44 Hz"},
      {"DHCP and web page",
       [](session::MainSession& s) {
         s.panel.CheckBox_DHCP.checked = true;
         s.Btn_set_DHCPClick();
       },
       "DHCP 开、WEB 关"},
      {"new address",
       [](session::MainSession& s) {
         s.panel.IP_3.setText("120");
         s.SetIP_KeyClick();
       },
       "IP地址 192.168.1.120、子网掩码 255.255.255.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Receive(ControllerReply{}.bytes());
    c.command(session);
    const std::string line = Lines("命令").back();
    const std::string values = "：" + c.values;
    ASSERT_GE(line.size(), values.size());
    EXPECT_EQ(line.substr(line.size() - values.size()), values) << line;
  }
  // A command that carries nothing ends at the controller.
  Receive(ControllerReply{}.bytes());
  session.ResetSETClick();
  EXPECT_EQ(Lines("命令").back(),
            "恢复出厂设置 → 192.168.1.100 (控制器 " + std::string(kShownController) + ")");
}

// Beside the commands the record says what the operator did and what the network did:
// the adapter chosen, each read, the DMX tests starting and stopping, and each controller
// appearing, going quiet and coming back, once each.
TEST_F(OperationRecordTest, TheRecordFollowsTheOperatorAndTheNetwork) {
  watch.tick(std::nullopt);
  session.ReadClick();
  Receive(Reply("Left", "00000001"), "192.168.1.101");
  Receive(Reply("Left", "00000001"), "192.168.1.101");
  session.ReadClick();
  watch.dmxTests(true, false);
  watch.dmxTests(true, true);
  watch.dmxTests(true, true);
  watch.dmxTests(false, false);
  session.panel.Sel_IP.setIndex(1);
  Wait(1s);
  Wait(10s);
  Wait(1s);
  Wait(1s);
  Receive(Reply("Left", "00000001"), "192.168.1.101");
  Receive(Reply("Left", "00000001"), "192.168.1.101");

  std::vector<std::string> lines;
  for (const watch::RecordLine& line : watch.record().lines())
    if (line.kind != "诊断") lines.push_back((line.kind + " " + line.text).chinese());
  const std::string left = "SN:1 “Left” (192.168.1.101)";
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "网络 选择网卡 192.168.1.88",
                       "操作 读取未执行：没有找到控制器",
                       "网络 出现：" + left,
                       "操作 读取 ← 控制器 SN:1 “Left”",
                       "操作 RGB变换测试 开始",
                       "操作 推杆介面 开始",
                       "操作 RGB变换测试 停止",
                       "操作 推杆介面 停止",
                       "网络 选择网卡 2.0.0.88",
                       "网络 已无回复：" + left,
                       "网络 重新回复：" + left,
                   }));
}

TEST_F(OperationRecordTest, AFindingIsRecordedWhenItAppearsAndStaysListed) {
  session.panel.Sel_IP.setIndex(0);
  ControllerReply factory;
  factory.ip = {2, 0, 0, 100};
  Receive(factory.bytes(), "2.0.0.100");
  watch.tick(std::nullopt);
  watch.tick(std::nullopt);
  const std::string offNetwork =
      "控制器 2.0.0.100 不在所选网卡 192.168.1.88 的网段：请在网卡列表中选择 2.0.0.88";
  EXPECT_EQ(Lines("诊断"), std::vector<std::string>{offNetwork});
  ASSERT_EQ(watch.findings().size(), 1u);
  EXPECT_EQ(watch.findings()[0].text(), offNetwork);

  // Unheard for a minute, the controller no longer counts: the network is now silent.
  Wait(61s);
  const std::string silent =
      "所选网卡 192.168.1.88 上没有控制器回复：出厂IP为 2.0.0.100 的控制器请在网卡列表中选择 "
      "2.0.0.88";
  ASSERT_EQ(watch.findings().size(), 1u);
  EXPECT_EQ(watch.findings()[0].text(), silent);
  Receive(factory.bytes(), "2.0.0.100");
  watch.tick(std::nullopt);
  EXPECT_EQ(Lines("诊断"), (std::vector<std::string>{offNetwork, silent, offNetwork}));
}

// A controller on the chosen network answers the polls within a second: silence is only
// called after a few seconds, counted again from each new choice of adapter.
TEST_F(OperationRecordTest, SilenceIsCalledSomeSecondsAfterTheAdapterIsChosen) {
  // The program's watch looks every second; here it looks at once after each choice.
  session.panel.Sel_IP.setIndex(0);
  watch.tick(std::nullopt);
  Wait(5s);
  session.panel.Sel_IP.setIndex(1);
  watch.tick(std::nullopt);
  Wait(5s);
  EXPECT_TRUE(watch.findings().empty());
  Wait(1s);
  ASSERT_EQ(watch.findings().size(), 1u);
  EXPECT_EQ(watch.findings()[0].cause, "所选网卡 2.0.0.88 上没有控制器回复");
  Receive(ControllerReply{}.bytes());
  Wait(1s);
  EXPECT_EQ(watch.findings().size(), 1u) << "the controller answers from the other network";
  EXPECT_EQ(watch.findings()[0].cause, "控制器 192.168.1.100 不在所选网卡 2.0.0.88 的网段");
}

// A controller's name is the controller's to choose: one holding a line feed and a date
// would start a forged line in the saved record, and a check of it writes the name twice.
// Every line stays one line, in the record, its text file, its CSV and the list.
TEST_F(OperationRecordTest, AControllerNameCannotForgeARecordLine) {
  // 18 bytes, all the short name holds.
  Receive(Reply("X\n2026-12-13 09:59"));
  session.ReadClick();
  session.panel.Edit_ShortName.setText("Stage 7");
  session.btnWriteBytesClick();
  Wait(3s);
  Receive(Reply("X\n2026-12-13 09:59"));

  // The adapter, then the name in the lines of its appearance, its read, the command and
  // its check.
  const auto& lines = watch.record().lines();
  ASSERT_EQ(lines.size(), 5u);
  const auto count = static_cast<std::ptrdiff_t>(lines.size());
  const std::string text = watch::RecordAsText(lines, text::Untranslated());
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), count) << text;
  EXPECT_NE(text.find("“X\\n2026-12-13 09:59”"), std::string::npos) << text;
  const std::string csv = watch::RecordAsCsv(lines, text::Untranslated());
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), count + 1) << csv;
  const watch::ControllerRow& row = watch.controllers().rows().front();
  EXPECT_EQ(watch::CellText(watch.controllers(), row, watch::Column::ShortName, watch.now()),
            "X\\n2026-12-13 09:59");
  EXPECT_EQ(session.panel.Label1.text.chinese().find('\n'), std::string::npos);
}

// The message that port 6454 is taken goes away when closed; the finding stays.
using PortHeldTest = WatchTest;

TEST_F(PortHeldTest, TheFindingStaysAfterTheStartUpMessage) {
  port.bindOutcome = {false, "qlcplus (PID 4242)"};
  session.FormCreate();
  session.FormShow();
  EXPECT_EQ(person.messages.size(), 1u);
  watch.tick(16 * 1024 * 1024);
  ASSERT_FALSE(watch.findings().empty());
  EXPECT_EQ(watch.findings()[0].text(),
            "UDP端口6454被其他程序占用 (qlcplus (PID 4242))：请关闭该程序，再重新启动本软件");
}

TEST(RecordFiles, TextAndCsvKeepEveryLineWhole) {
  using text::Phrase;
  const std::vector<watch::RecordLine> lines{
      {{2026, 12, 12, 9, 5, 7},
       Phrase::Verbatim("命令"),
       Phrase::Verbatim("更改.端口/名称 → 192.168.1.255 (控制器 SN:12345 “A,B”)")},
      {{2026, 12, 12, 9, 5, 10},
       Phrase::Verbatim("核对"),
       Phrase::Verbatim("短名称 应为“say \"hi\"”")}};
  EXPECT_EQ(watch::RecordAsText(lines, text::Untranslated()),
            "2026-12-12 09:05:07  命令  更改.端口/名称 → 192.168.1.255 (控制器 SN:12345 “A,B”)\n"
            "2026-12-12 09:05:10  核对  短名称 应为“say \"hi\"”\n");
  EXPECT_EQ(
      watch::RecordAsCsv(lines, text::Untranslated()),
      "\xEF\xBB\xBF"
      "时间,类别,内容\r\n"
      "2026-12-12 09:05:07,命令,\"更改.端口/名称 → 192.168.1.255 (控制器 SN:12345 “A,B”)\"\r\n"
      "2026-12-12 09:05:10,核对,\"短名称 应为“say \"\"hi\"\"”\"\r\n");
}

// The record holds what happened, not finished words: a file saved later is written in the
// language of the windows then, the network's names and addresses as they came.
TEST(RecordFiles, AreWrittenInTheLanguageInUseWhenSaved) {
  const std::vector<watch::RecordLine> lines{
      {{2026, 12, 12, 9, 5, 7},
       watch::texts::kKindOperation,
       text::Phrase(watch::texts::kReadFromController)
           .arg(watch::texts::kController + std::string(" SN:1 “读”"))}};
  const std::map<std::string_view, std::string> english{
      {watch::texts::kKindOperation, "operation"},
      {watch::texts::kReadFromController, "read %1 into the form"},
      {watch::texts::kController, "controller"},
      {watch::texts::kCsvHeader, "Time,Kind,Text"}};
  const text::Translator inEnglish = [&](const text::Source& source) {
    const auto found = english.find(source.text);
    return found == english.end() ? "?" : found->second;
  };
  EXPECT_EQ(watch::RecordAsText(lines, inEnglish),
            "2026-12-12 09:05:07  operation  read controller SN:1 “读” into the form\n");
  EXPECT_EQ(watch::RecordAsCsv(lines, inEnglish),
            "\xEF\xBB\xBF"
            "Time,Kind,Text\r\n"
            "2026-12-12 09:05:07,operation,read controller SN:1 “读” into the form\r\n");
  EXPECT_EQ(watch::RecordAsText(lines, text::Untranslated()),
            "2026-12-12 09:05:07  操作  读取 ← 控制器 SN:1 “读”\n");
}

}  // namespace
