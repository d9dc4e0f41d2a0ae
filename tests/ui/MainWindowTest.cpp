// The main window on the offscreen platform: every control stands with its caption and
// start state, every event reaches its session handler, rendering raises no event back,
// and screenshots are saved into the build folder for a look.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <algorithm>
#include <functional>
#include <set>

#include "FakeProgram.h"
#include "artnet/ArtNetHeader.h"
#include "artnet/ConfigPacket.h"
#include "dmx/Texts.h"
#include "session/Texts.h"
#include "support/ControllerReply.h"
#include "support/Screenshot.h"
#include "support/TypeInto.h"
#include "ui/Devovuza.h"

namespace {

using namespace testing_support;

const QColor kNavy(0x00, 0x00, 0x80);
const QColor kMaroon(0x80, 0x00, 0x00);
const QColor kOlive(0x80, 0x80, 0x00);
const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kDesktop(0x3A, 0x6E, 0xA5);

// The window over a session with fake ports. Public, so that the tables of events below
// can act on it.
class MainWindowTest : public ::testing::Test, public FakeProgram {
 public:
  MainWindowTest() {
    adapters.adapters = {FakeAdapters::Up("192.168.1.88"), FakeAdapters::Up("2.0.0.88")};
    reactions.setRender([this] { window.render(); });
    reactions.run([this] { session.FormCreate(); });
    port.sent.clear();
  }

  template <typename Widget = QWidget>
  Widget* Find(const QString& name) {
    auto* widget = window.findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
  }

  void Receive(const Bytes& datagram, const std::string& from = "192.168.1.100") {
    reactions.run(
        [&] { session.DispatchDatagram(static_cast<int>(datagram.size()), from, 6454, datagram); });
  }

  void Type(const QString& edit, const QString& text) { TypeInto(*Find<QLineEdit>(edit), text); }

  void Click(const QString& button) { Find<QAbstractButton>(button)->click(); }

  std::vector<std::uint16_t> SentOpCodes() const {
    std::vector<std::uint16_t> codes;
    for (const auto& datagram : port.sent)
      codes.push_back(artnet::ReadOpCode(datagram.bytes).value_or(0));
    return codes;
  }

  std::size_t SentDmx() const {
    const auto codes = SentOpCodes();
    return static_cast<std::size_t>(std::count(codes.begin(), codes.end(), artnet::OpDmx));
  }

  void SaveScreenshot(const char* file) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    testing_support::SaveScreenshot(window, file);
  }

  ui::TForm1 window{session, tools, reactions};
};

// What a control shows: a label's or button's caption, an edit's text, a group's title,
// a list's selected entry.
QString Caption(QWidget* widget) {
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
  if (auto* group = qobject_cast<QGroupBox*>(widget)) return group->title();
  if (auto* list = qobject_cast<QComboBox*>(widget)) return list->currentText();
  return {};
}

enum Tick { NoTick, Up, Down };

struct Control {
  const char* name;
  const char* kind;
  const char* caption;  // nullptr: not compared
  bool visible = true;
  bool enabled = true;
  Tick tick = NoTick;
  QColor textColour = {};  // invalid: the control's own
};

const Control kControls[] = {
    // Left column, above the frame.
    {"Label5", "QLabel", "控制器IP:"},
    {"IP_InPut", "QLineEdit", "这里显示目标IP", true, false},
    {"handIP_CheckBox", "QCheckBox", "手动指定IP操作", true, true, Up, kMaroon},
    {"Label_sdisip", "QLabel", "请输入IP  :        .         .         .", false},
    {"Hip_0", "QLineEdit", "192", false},
    {"Hip_1", "QLineEdit", "168", false},
    {"Hip_2", "QLineEdit", "1", false},
    {"Hip_3", "QLineEdit", "100", false},
    {"btn_HandIP", "QPushButton", "指定", false},
    {"Label4", "QLabel", "网卡列表:", true, true, NoTick, kBlue},
    {"Sel_IP", "QComboBox", "192.168.1.88"},
    {"Label18", "QLabel", "<<必须点击选中对应的网卡! 不点可能连不上! ", true, true, NoTick, kBlue},
    {"Label3", "QLabel", "数据包计数："},
    {"Label2", "QLabel", "0000"},
    {"Label24", "QLabel", "提示：多网卡时显示IP会变动或显示瞬间断线是正常的", true, true, NoTick,
     kOlive},
    {"Label1", "QLabel", "", true, true, NoTick, kDesktop},
    {"ShowSN", "QLabel", ""},
    // The raised frame: names, ports, Net and Sub-Net.
    {"Panel1", "QFrame", nullptr},
    {"GroupBox1", "QGroupBox", "Name(控制器名称--可修改, 可点读取按钮读出控制器信息):", true, true,
     NoTick, kNavy},
    {"Label15", "QLabel", "长名(Long-64):"},
    {"LongName_cnt", "QLabel", "37"},
    {"Edit_LongName", "QLineEdit", "ArtNet DMX512 + SPI. Pro (2010-2028) "},
    {"Label16", "QLabel", "短名(Short-18):"},
    {"ShortName_cnt", "QLabel", "10"},
    {"Edit_ShortName", "QLineEdit", "ArtNet Pro"},
    {"GroupBox2", "QGroupBox", "DMX Input(输入口排序):"},
    {"Label6", "QLabel", "Port 1:"},
    {"Label7", "QLabel", "Port 2:"},
    {"Label8", "QLabel", "Port 3:"},
    {"Label9", "QLabel", "Port 4:"},
    {"ComboBox_In_Port1", "QComboBox", "0(00)"},
    {"ComboBox_In_Port2", "QComboBox", "1(01)"},
    {"ComboBox_In_Port3", "QComboBox", "2(02)"},
    {"ComboBox_In_Port4", "QComboBox", "3(03)"},
    {"GroupBox3", "QGroupBox", "DMX Output(输出口排序):"},
    {"Label10", "QLabel", "Port 1:"},
    {"Label11", "QLabel", "Port 2:"},
    {"Label12", "QLabel", "Port 3:"},
    {"Label13", "QLabel", "Port 4:"},
    {"ComboBox_Out_Port1", "QComboBox", "0(00)"},
    {"ComboBox_Out_Port2", "QComboBox", "1(01)"},
    {"ComboBox_Out_Port3", "QComboBox", "2(02)"},
    {"ComboBox_Out_Port4", "QComboBox", "3(03)"},
    {"GroupBox4", "QGroupBox", "Net Address:"},
    {"ComboBox_NetAddress", "QComboBox", "0[00]"},
    {"GroupBox5", "QGroupBox", "Sub-Net Address:"},
    {"ComboBox_SubNetAddress", "QComboBox", "0(00)"},
    {"btnWriteBytes", "QPushButton", "更改.端口/名称"},
    // DHCP and the SPI port order.
    {"GroupBox10", "QGroupBox", "Q-340自动IP设置"},
    {"CheckBox_DHCP", "QCheckBox", "DHCP", true, true, Up},
    {"CheckBox_WEB", "QCheckBox", "WEB-SET", true, false, Up},
    {"Btn_read_DHCP", "QPushButton", "读"},
    {"Btn_set_DHCP", "QPushButton", "更改"},
    {"GroupBox9", "QGroupBox",
     "LED SPI端口排序（每个端子680/768/1020/个像素 * 端子数; V4.105以上适用！）"},
    {"LabelDat1", "QLabel", "DAT1:"},
    {"ComboBox_DAT1", "QComboBox", "0(00)"},
    {"LabelClk1", "QLabel", "CLK/DAT2:"},
    {"ComboBox_CLK1", "QComboBox", "4(04)"},
    {"btnSet_SPI_Port", "QPushButton", "更改"},
    // Right column.
    {"Memo2", "QPlainTextEdit", nullptr},
    {"GroupBox7", "QGroupBox", "控制器IP地址设置", true, true, NoTick, kNavy},
    {"Label14", "QLabel", "IP 地 址 :        .         .         ."},
    {"IP_0", "QLineEdit", "192"},
    {"IP_1", "QLineEdit", "168"},
    {"IP_2", "QLineEdit", "1"},
    {"IP_3", "QLineEdit", "100"},
    {"IP_Set2x_Button", "QPushButton", "IP填充2x/192x"},
    {"Label17", "QLabel", "子网掩码:          .           .            ."},
    {"MASK_0", "QLineEdit", "255"},
    {"MASK_1", "QLineEdit", "255"},
    {"MASK_2", "QLineEdit", "255"},
    {"MASK_3", "QLineEdit", "0"},
    {"SetIP_Key", "QPushButton", "更改目标IP"},
    {"GroupBox6", "QGroupBox", "控制模式设置(老款Q310在面板上设置模式)", true, true, NoTick, kNavy},
    {"Label23", "QLabel", "工作模式:"},
    {"ComboBox_WorkStyle", "QComboBox", "1_Node 节点模式"},
    {"Edit_Refresh_Rate", "QLineEdit", "--", true, false},
    {"Label21", "QLabel", "SPI (IC):"},
    {"SEL_SPI_IC", "QComboBox", "选择SPI口信号;出厂WS2812 Hig speed"},
    {"Label22", "QLabel", "刷新率:             (Hz)"},
    {"ComboBox_Refresh", "QComboBox", "44"},
    {"Mode_key", "QPushButton", "更改"},
    {"Read", "QPushButton", "读取"},
    {"ResetSET", "QPushButton", "恢复出厂设置"},
    {"SetBreakFromButton", "QPushButton", "高级参数", true, true, Up},
    {"edit_Show_SN", "QLineEdit", ""},
    {"GroupBox_TestOut", "QGroupBox", "ART-NET 输出测试"},
    {"SpeedButton_RGB", "QPushButton", "RGB变换测试", true, true, Up},
    {"ScrollBar1", "QScrollBar", nullptr},
    {"Label_ms", "QLabel", "100"},
    {"SpeedBut_Scr", "QPushButton", "推杆介面", true, true, Up},
    {"GroupBox8", "QGroupBox", "输入"},
    {"DispIN", "QPushButton", "显示DMX值"},
    // The advanced DMX timing, hidden until asked for.
    {"BreakTimGroupBox", "QGroupBox", "控制器DMX发送帧率设置（勿乱设置此项,否则灯具不能正常控制）",
     false, true, NoTick, kMaroon},
    {"LabelBreakTime", "QLabel", "BreakT:", false},
    {"BreakTimeComboBox", "QComboBox", "40", false},
    {"LabelBreakDelay", "QLabel", "BL:", false},
    {"BreakDelayComboBox", "QComboBox", "5", false},
    {"LabelDmxRefresh", "QLabel", "刷新率:               Hz", false},
    {"DMX_Refresh_ComboBox", "QComboBox", "44", false},
    {"Button1", "QPushButton", "更改", false},
};

TEST_F(MainWindowTest, EveryControlStandsWithItsCaptionStartStateAndColour) {
  for (const Control& control : kControls) {
    SCOPED_TRACE(control.name);
    QWidget* widget = Find(QString::fromLatin1(control.name));
    if (widget == nullptr) continue;
    widget->ensurePolished();
    EXPECT_STREQ(widget->metaObject()->className(), control.kind);
    if (control.caption) {
      EXPECT_EQ(Caption(widget), QString::fromUtf8(control.caption));
    }
    EXPECT_EQ(widget->isVisibleTo(&window), control.visible);
    EXPECT_EQ(widget->isEnabled(), control.enabled);
    if (control.tick != NoTick) {
      auto* button = qobject_cast<QAbstractButton*>(widget);
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(button->isChecked(), control.tick == Down);
      EXPECT_TRUE(button->isCheckable());
    }
    if (control.textColour.isValid()) {
      EXPECT_EQ(widget->palette().color(widget->foregroundRole()), control.textColour);
    }
  }
  // The controller's address and the refresh rate are read, never typed: their text stays
  // as dark as an enabled edit's.
  for (const char* display : {"IP_InPut", "Edit_Refresh_Rate"}) {
    const QPalette colours = Find(display)->palette();
    EXPECT_EQ(colours.color(QPalette::Disabled, QPalette::Text),
              colours.color(QPalette::Active, QPalette::Text))
        << display;
  }
  // The red behind the adapter warning, the grey of the controller address.
  EXPECT_EQ(Find("Label18")->palette().color(QPalette::Window), kRed);
  EXPECT_EQ(Find("IP_InPut")->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));

  auto* speed = Find<QScrollBar>("ScrollBar1");
  EXPECT_EQ(speed->orientation(), Qt::Horizontal);
  EXPECT_EQ(speed->minimum(), 15);
  EXPECT_EQ(speed->maximum(), 1000);
  EXPECT_EQ(speed->value(), 100);

  // Every row of the binding table names a control of the window.
  std::set<std::string> named;
  for (const Control& control : kControls)
    named.insert(control.name);
  const auto& rows = ui::kMainBindings;
  const auto check = [&](const auto& table) {
    for (const auto& row : table)
      EXPECT_TRUE(named.count(row.control)) << row.control;
  };
  check(rows.edits);
  check(rows.combos);
  check(rows.checks);
  check(rows.toggles);
  check(rows.labels);
  check(rows.shown);
  check(rows.buttons);
}

// A screen reader names an edit after the caption the operator reads beside it: the four
// edits of an address by the part they hold, a port list with its group.
TEST_F(MainWindowTest, EditsAreNamedAfterTheirCaptions) {
  const struct {
    const char* control;
    const char* name;
  } kNames[] = {
      {"IP_InPut", "控制器IP"},
      {"Hip_0", "请输入IP 1/4"},
      {"Hip_3", "请输入IP 4/4"},
      {"MASK_2", "子网掩码 3/4"},
      {"ComboBox_Out_Port3", "DMX Output(输出口排序) Port 3"},
      {"ComboBox_SubNetAddress", "Sub-Net Address"},
      {"Edit_Refresh_Rate", "读出的刷新率 (Hz)"},
  };
  for (const auto& row : kNames)
    EXPECT_EQ(Find(QString::fromLatin1(row.control))->accessibleName().toStdString(), row.name);
}

TEST_F(MainWindowTest, WindowIsFixedHasNoMaximiseAndTheTitleOfTheProgram) {
  EXPECT_EQ(
      window.windowTitle(),
      QStringLiteral(" ART-NET 设置与测试软件 V1.39 (2022-12-13)  For:Q-310/320/330/340  单机版"));
  EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  EXPECT_EQ(window.palette().color(QPalette::Window), window.palette().color(QPalette::Button));
}

TEST_F(MainWindowTest, GuidanceShowsTheThirtyOneLinesExactlyAndCannotBeEdited) {
  const char* const expected[] = {
      "使用方法：(例如：控制器出厂默认IP：192.168.1.100 ; 掩码:255.255.255.0)",
      "          [不同型号出厂默认IP不同！请查看盒子标签。]",
      "1、手动设置网卡IP地址为:192.168.1.88  [控制器与电脑直连时，不能使用自动获取IP!]",
      "2、手动设置网卡掩码为:255.255.255.0, -->'确定' ",
      "3、网卡列表”选中刚才设置的网卡如IP 192.168.1.88",
      "当连接正常时会显示ART-NET控制器SN号;",
      "注意：读出SN号时更改参数才有效) 设置成功会重启控制器;",
      " ",
      "Net Address与Sub-Net Address尽量不要改，不匹配会连不上！",
      "提示: ",
      "node    是节点模式：卡侬头输出DMX信号-->控制灯具; ",
      "Server是服务器模式：卡侬头输入DMX信号,转成ART-NET信号通过网线传到电脑3D软件;",
      " ",
      "DMX Output端口可设为相同域输出，控制器相当于信号放大器使用 ",
      " ",
      "DMX Output端口/域超过16个时，请把“Sub-Net Address”增加1 ",
      "          例如 Prot1=00, Sub-Net Address=1时，表示第17口，如此类推十六进制 ",
      " ",
      "使用MA或珍珠2004模拟器时,必须要把控制器IP改为2.0.0.x网段，掩码255.0.0.0",
      "   这是系统固定使用此2网段输出的，非盒子问题。老虎控台无IP段限制",
      "最后再提醒！控制器与电脑网卡IP必须在同一网段、掩码相同才能连接上！",
      "当设置完后，请把本测试设置软件关掉！否则会占用其它软件的使用！",
      " ",
      " ",
      "Q-320盒子选项中'BOX直连'为两个以上的ART－NET盒子直接连接（不经电脑）； ",
      "Q-320盒子一台设为服务器模式发送ART-NET信号，其它1台或多台可以接收此盒信号 ",
      "此功能用在一些不方便布DMX信线而有网线的地方。 ",
      " ",
      "Q-330控制器出厂默认IP：2.0.0.100 ; 掩码:255.0.0.0)",
      "1、手动设置网卡IP地址为:2.0.0.88  [直连不能使用自动获取IP!]",
      "2、手动设置网卡掩码为:255.0.0.0, -->'确定' ",
  };
  auto* memo = Find<QPlainTextEdit>("Memo2");
  ASSERT_EQ(memo->document()->blockCount(), static_cast<int>(std::size(expected)));
  QTextBlock block = memo->document()->begin();
  for (const char* line : expected) {
    EXPECT_EQ(block.text().toStdString(), line);
    block = block.next();
  }
  EXPECT_TRUE(memo->isReadOnly());
  memo->ensurePolished();
  EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(memo->palette().color(QPalette::Text), QColor(Qt::white));

  QTest::keyClicks(memo, "x");
  EXPECT_EQ(memo->document()->begin().text().toStdString(), expected[0]);
}

TEST_F(MainWindowTest, StatusLineKeepsItsLayoutColourInServerModeAndTurnsRedInNodeMode) {
  auto* status = Find<QLabel>("Label1");
  const QColor atStart = status->palette().color(QPalette::WindowText);
  ControllerReply reply;
  reply.style = 1;
  Receive(reply.bytes());
  EXPECT_EQ(status->palette().color(QPalette::WindowText), atStart);
  reply.style = 0;
  Receive(reply.bytes());
  EXPECT_EQ(status->palette().color(QPalette::WindowText), kRed);
}

// Showing what a handler changed must not look like the operator's input: no handler runs
// again, nothing is sent, nothing is said.
TEST_F(MainWindowTest, RenderingRaisesNoEventBackIntoTheSession) {
  ControllerReply reply;
  reply.shortName = "Q-330";
  reply.numPortsLo = 2;
  reply.swOut = {5, 6, 7, 8};
  reply.netSwitch = 3;
  Receive(reply.bytes());
  port.sent.clear();
  Click("Read");
  Click("IP_Set2x_Button");
  EXPECT_TRUE(port.sent.empty());
  EXPECT_TRUE(person.messages.empty());
  EXPECT_EQ(Find<QLineEdit>("Edit_ShortName")->text(), QStringLiteral("Q-330"));
  EXPECT_EQ(Find<QComboBox>("ComboBox_Out_Port2")->currentText(), QStringLiteral("6(06)"));
  EXPECT_EQ(Find<QComboBox>("ComboBox_NetAddress")->currentText(), QStringLiteral("3[03]"));
  EXPECT_EQ(Find<QLineEdit>("IP_0")->text(), QStringLiteral("2"));
  EXPECT_EQ(Find<QLineEdit>("Edit_Refresh_Rate")->text(), QStringLiteral("44"));
}

// A name another program wrote, not valid GBK, shows with U+FFFD. Read and written back
// untouched, it goes out as the bytes it came as: showing it hands nothing back.
TEST_F(MainWindowTest, NameThatIsNotGbkGoesBackAsItCameWhenUntouched) {
  ControllerReply reply;
  reply.shortName = "Other \xFF name";
  Receive(reply.bytes());
  Click("Read");
  EXPECT_EQ(Find<QLineEdit>("Edit_ShortName")->text(), QStringLiteral("Other \uFFFD name"));
  port.sent.clear();
  Click("btnWriteBytes");
  EXPECT_EQ(person.messages, (std::vector<Message>{{" 命令已发送！ ", "提示"}}));
  ASSERT_EQ(port.sent.size(), 1u);
  EXPECT_TRUE(SameBytes(
      std::span(port.sent[0].bytes)
          .subspan(artnet::ConfigPacket::ShortName.offset, artnet::ConfigPacket::ShortName.width),
      Padded(reply.shortName, 18)));
}

TEST_F(MainWindowTest, Timer1PollsWhileNoControllerAnswers) {
  QTest::qWait(900);
  int polls = 0;
  for (const auto code : SentOpCodes())
    polls += code == artnet::OpPoll ? 1 : 0;
  EXPECT_GE(polls, 1);
  EXPECT_EQ(Find<QLabel>("Label1")->text(), QStringLiteral(" .......扫描网络中......"));
}

// Pictures for a person to look at: the window at start, with a two-port controller that
// answered, and with the advanced settings open.
TEST_F(MainWindowTest, Screenshots) {
  SaveScreenshot("main-window-start.png");

  ControllerReply reply;
  reply.shortName = std::string("Q-320 \xCE\xE8\xCC\xA8\xD7\xF3", 12);  // GBK
  reply.numPortsLo = 2;
  Receive(reply.bytes());
  for (const char* name :
       {"ComboBox_In_Port3", "ComboBox_In_Port4", "ComboBox_Out_Port3", "ComboBox_Out_Port4"})
    EXPECT_FALSE(Find(name)->isEnabled()) << name;
  EXPECT_EQ(Find<QLabel>("Label1")->text(),
            QStringLiteral("Q-320 舞台左  <当前为Node节点模式> ART-NET To DMX"));
  EXPECT_EQ(Find<QLineEdit>("edit_Show_SN")->text(),
            QStringLiteral("SN:12345  出厂时间:2022年7月  固件:V4.36"));
  SaveScreenshot("main-window-controller.png");

  Click("SetBreakFromButton");
  Click("handIP_CheckBox");
  SaveScreenshot("main-window-advanced.png");
}

// The window on the screen the tests are given (ARTNET_TEST_SCREEN, QT_SCALE_FACTOR): whole
// on it, and every control within reach of the scroll bars where the screen is too small.
TEST_F(MainWindowTest, FitsItsScreenAndScrollsToEveryControl) {
  QWidget strip;
  strip.setMinimumHeight(46);
  window.addBelow(strip);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QRect available = window.screen()->availableGeometry();
  EXPECT_TRUE(available.contains(window.frameGeometry()))
      << window.frameGeometry().width() << "x" << window.frameGeometry().height() << " on "
      << available.width() << "x" << available.height();
  auto* scroll = Find<QScrollArea>("FormScroll");
  const QRect view = scroll->viewport()->rect();
  for (const Control& control : kControls) {
    QWidget* widget = Find(QString::fromLatin1(control.name));
    if (!control.visible || widget->width() > view.width() || widget->height() > view.height())
      continue;
    const QRect place(widget->mapTo(scroll->widget(), QPoint(0, 0)), widget->size());
    scroll->ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + 1,
                          place.height() / 2 + 1);
    const QRect shown(widget->mapTo(scroll->viewport(), QPoint(0, 0)), widget->size());
    EXPECT_TRUE(view.contains(shown)) << control.name;
  }
}

// What the operator does to a control, and how the session shows that its handler ran.
struct EventCase {
  const char* control;
  std::function<void(MainWindowTest&)> act;
  std::function<void(MainWindowTest&)> observe;
};

using session::texts::kCommandSent;
using session::texts::kHint;

Message Hint(std::string_view text) {
  return {std::string(text), std::string(kHint)};
}

// A command button sends one vendor packet and confirms it.
EventCase Command(const char* button, std::uint16_t opCode, std::string_view confirmation) {
  return {button, [button](MainWindowTest& t) { t.Click(button); },
          [opCode, confirmation](MainWindowTest& t) {
            EXPECT_EQ(t.SentOpCodes(), std::vector<std::uint16_t>{opCode});
            if (confirmation.empty()) {
              EXPECT_TRUE(t.person.messages.empty());
            } else {
              EXPECT_EQ(t.person.messages, std::vector<Message>{Hint(confirmation)});
            }
          }};
}

// A button that refuses while no controller has answered.
EventCase Refusal(const char* button, std::string_view message) {
  return {button, [button](MainWindowTest& t) { t.Click(button); },
          [message](MainWindowTest& t) {
            EXPECT_TRUE(t.port.sent.empty());
            EXPECT_EQ(t.person.messages, std::vector<Message>{Hint(message)});
          }};
}

// An octet edit given a value out of its range says so and goes back to its reset text.
EventCase OctetOutOfRange(const char* edit, std::string_view message, const char* reset) {
  return {edit, [edit](MainWindowTest& t) { t.Type(edit, "999"); },
          [edit, message, reset](MainWindowTest& t) {
            EXPECT_EQ(t.person.messages, std::vector<Message>{Hint(message)});
            EXPECT_EQ(t.Find<QLineEdit>(edit)->text(), QString::fromLatin1(reset));
          }};
}

std::vector<EventCase> EventCases() {
  using session::texts::kRange0To255;
  using session::texts::kRange1To223;
  std::vector<EventCase> cases = {
      Command("btnWriteBytes", artnet::OpNodeConfig, kCommandSent),
      Command("Mode_key", artnet::OpWorkMode, kCommandSent),
      Command("btnSet_SPI_Port", artnet::OpSpiOrder, kCommandSent),
      Command("Button1", artnet::OpDmxTiming, kCommandSent),
      Command("Btn_read_DHCP", artnet::OpDhcpQuery, ""),
      Refusal("Read", session::texts::kReadRefused),
      Refusal("ResetSET", session::texts::kNoControllerNothingDone),
      Refusal("SetIP_Key", session::texts::kNoControllerNothingDone),
      {"Btn_set_DHCP",
       [](MainWindowTest& t) {
         t.Click("CheckBox_DHCP");
         t.Click("Btn_set_DHCP");
       },
       [](MainWindowTest& t) {
         ASSERT_EQ(t.port.sent.size(), 1u);
         EXPECT_EQ(artnet::ReadOpCode(t.port.sent[0].bytes), artnet::OpDhcpSet);
         EXPECT_EQ(t.port.sent[0].bytes[artnet::ConfigPacket::DhcpFlag.offset], 1);
         EXPECT_EQ(t.person.messages, std::vector<Message>{Hint(session::texts::kDhcpCommandSent)});
       }},
      {"CheckBox_DHCP", [](MainWindowTest& t) { t.Click("CheckBox_DHCP"); },
       [](MainWindowTest& t) { EXPECT_TRUE(t.session.panel.CheckBox_DHCP.checked); }},
      {"IP_Set2x_Button", [](MainWindowTest& t) { t.Click("IP_Set2x_Button"); },
       [](MainWindowTest& t) {
         EXPECT_EQ(t.Find<QLineEdit>("IP_0")->text(), QStringLiteral("2"));
         EXPECT_EQ(t.Find<QLineEdit>("MASK_1")->text(), QStringLiteral("0"));
       }},
      {"SetBreakFromButton", [](MainWindowTest& t) { t.Click("SetBreakFromButton"); },
       [](MainWindowTest& t) {
         EXPECT_TRUE(t.Find("BreakTimGroupBox")->isVisibleTo(t.Find("BreakTimGroupBox")->window()));
         EXPECT_TRUE(t.Find<QPushButton>("SetBreakFromButton")->isChecked());
       }},
      {"handIP_CheckBox", [](MainWindowTest& t) { t.Click("handIP_CheckBox"); },
       [](MainWindowTest& t) {
         for (const char* name : {"Label_sdisip", "Hip_0", "Hip_3", "btn_HandIP"})
           EXPECT_TRUE(t.Find(name)->isVisibleTo(t.Find(name)->window())) << name;
       }},
      {"btn_HandIP",
       [](MainWindowTest& t) {
         t.Click("handIP_CheckBox");
         t.Type("Hip_3", "77");
         t.Click("btn_HandIP");
       },
       [](MainWindowTest& t) { EXPECT_EQ(t.session.state.subnetTargetText, "192.168.1.77"); }},
      {"Sel_IP",
       [](MainWindowTest& t) {
         auto* list = t.Find<QComboBox>("Sel_IP");
         list->setFocus();
         QTest::keyClick(list, Qt::Key_Down);
       },
       [](MainWindowTest& t) {
         EXPECT_EQ(t.session.state.adapterSelector, 2);
         ASSERT_FALSE(t.port.sent.empty());
         EXPECT_EQ(t.port.sent[0].host, "2.255.255.255");
         EXPECT_EQ(t.Find<QLabel>("Label1")->text(), QStringLiteral(" .......断线!......"));
       }},
      {"Edit_LongName", [](MainWindowTest& t) { t.Type("Edit_LongName", "Stage 左"); },
       [](MainWindowTest& t) {
         EXPECT_EQ(t.Find<QLabel>("LongName_cnt")->text(), QStringLiteral("8"));
       }},
      {"Edit_ShortName", [](MainWindowTest& t) { t.Type("Edit_ShortName", "舞台"); },
       [](MainWindowTest& t) {
         EXPECT_EQ(t.Find<QLabel>("ShortName_cnt")->text(), QStringLiteral("4"));
       }},
      {"DispIN", [](MainWindowTest& t) { t.Click("DispIN"); },
       [](MainWindowTest& t) {
         const dmx::Monitor& monitor = t.tools.monitor;
         EXPECT_TRUE(monitor.panel.window.visible);
         EXPECT_EQ(monitor.panel.window.showRequests, 1);
         EXPECT_TRUE(monitor.monitorActive);
         EXPECT_TRUE(t.tools.mainPanel.DispDataTimer.enabled);
       }},
      {"SpeedButton_RGB", [](MainWindowTest& t) { t.Click("SpeedButton_RGB"); },
       [](MainWindowTest& t) {
         EXPECT_EQ(t.Find<QPushButton>("SpeedButton_RGB")->text(),
                   QStringLiteral("R-G-B测试中..."));
         EXPECT_TRUE(t.Find<QPushButton>("SpeedButton_RGB")->isChecked());
         // The first tick comes one period (100 ms) later: 16 universes.
         EXPECT_TRUE(QTest::qWaitFor([&] { return t.SentDmx() >= 16; }, 1000));
       }},
      {"ScrollBar1",
       [](MainWindowTest& t) {
         t.Find<QScrollBar>("ScrollBar1")->triggerAction(QAbstractSlider::SliderPageStepAdd);
       },
       [](MainWindowTest& t) {
         const int period = t.Find<QScrollBar>("ScrollBar1")->value();
         EXPECT_GT(period, 100);
         EXPECT_EQ(t.Find<QLabel>("Label_ms")->text(), QString::number(period));
         EXPECT_EQ(t.tools.mainPanel.Timer2.intervalMs, period);
       }},
      {"SpeedBut_Scr", [](MainWindowTest& t) { t.Click("SpeedBut_Scr"); },
       [](MainWindowTest& t) {
         EXPECT_TRUE(t.Find<QPushButton>("SpeedBut_Scr")->isChecked());
         EXPECT_TRUE(t.tools.console.panel.window.visible);
         // A frame every 25 ms.
         EXPECT_TRUE(QTest::qWaitFor([&] { return t.SentDmx() >= 2; }, 1000));
       }},
      {"IP_InPut",
       [](MainWindowTest& t) { t.Receive(ArtNet(artnet::OpPoll, Hex("00 0E 02 00")), "2.0.0.9"); },
       [](MainWindowTest& t) {
         auto* address = t.Find<QLineEdit>("IP_InPut");
         EXPECT_EQ(address->text(), QStringLiteral("2.0.0.9"));
         EXPECT_EQ(address->palette().color(QPalette::Text), kRed);
       }},
  };
  const char* const addresses[] = {"IP_0", "IP_1", "IP_2", "IP_3"};
  const char* const manual[] = {"Hip_0", "Hip_1", "Hip_2", "Hip_3"};
  const char* const resets[] = {"192", "168", "1", "100"};
  for (int i = 0; i < 4; ++i) {
    const std::string_view range = i == 0 ? kRange1To223 : kRange0To255;
    cases.push_back(OctetOutOfRange(addresses[i], range, resets[i]));
    cases.push_back(OctetOutOfRange(manual[i], range, resets[i]));
  }
  for (const char* mask : {"MASK_0", "MASK_1", "MASK_2", "MASK_3"})
    cases.push_back(OctetOutOfRange(mask, kRange0To255, "255"));
  return cases;
}

TEST_F(MainWindowTest, EveryEventOfTheBindingTableReachesItsHandler) {
  std::set<std::string> covered;
  for (const EventCase& event : EventCases())
    covered.insert(event.control);
  const auto check = [&](const auto& table) {
    for (const auto& row : table) {
      if (row.onClick || row.onChange) {
        EXPECT_TRUE(covered.count(row.control)) << row.control;
      }
    }
  };
  check(ui::kMainBindings.edits);
  check(ui::kMainBindings.combos);
  check(ui::kMainBindings.checks);
  check(ui::kMainBindings.toggles);
  for (const auto& row : ui::kMainBindings.buttons)
    EXPECT_TRUE(covered.count(row.control)) << row.control;
  for (const char* dmxControl : {"SpeedButton_RGB", "ScrollBar1", "SpeedBut_Scr", "DispIN"})
    EXPECT_TRUE(covered.count(dmxControl)) << dmxControl;
}

class MainWindowEventTest : public MainWindowTest,
                            public ::testing::WithParamInterface<std::size_t> {};

TEST_P(MainWindowEventTest, ReachesTheSessionHandler) {
  const EventCase event = EventCases()[GetParam()];
  SCOPED_TRACE(event.control);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  event.act(*this);
  event.observe(*this);
}

INSTANTIATE_TEST_SUITE_P(Controls, MainWindowEventTest,
                         ::testing::Range<std::size_t>(0, EventCases().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& row) {
                           return std::string(EventCases()[row.param].control);
                         });

// The ways an operator turns one of the two DMX test buttons: the mouse, the keyboard, and
// an assistive tool through the accessibility interface, as a screen reader drives it: a
// toggle button offers only its "toggle" action, which turns the button without a click.
enum class Turn { Click, SpaceKey, AccessibleToggle };

class DmxToggleTest : public MainWindowTest, public ::testing::WithParamInterface<Turn> {
 public:
  void TurnButton(const char* name) {
    auto* button = Find<QPushButton>(name);
    switch (GetParam()) {
      case Turn::Click:
        button->click();
        break;
      case Turn::SpaceKey:
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
        break;
      case Turn::AccessibleToggle: {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(accessible, nullptr);
        QAccessibleActionInterface* actions = accessible->actionInterface();
        ASSERT_NE(actions, nullptr);
        const QStringList names = actions->actionNames();
        ASSERT_TRUE(names.contains(QAccessibleActionInterface::toggleAction()));
        ASSERT_FALSE(names.contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::toggleAction());
        break;
      }
    }
  }

  bool Down(const char* name) { return Find<QPushButton>(name)->isChecked(); }
};

TEST_P(DmxToggleTest, TheRgbTestStartsAndStops) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  TurnButton("SpeedButton_RGB");
  EXPECT_TRUE(Down("SpeedButton_RGB"));
  EXPECT_TRUE(tools.mainPanel.SpeedButton_RGB.down);
  EXPECT_TRUE(tools.mainPanel.Timer2.enabled);
  EXPECT_EQ(Find<QPushButton>("SpeedButton_RGB")->text(), QStringLiteral("R-G-B测试中..."));
  TurnButton("SpeedButton_RGB");
  EXPECT_FALSE(Down("SpeedButton_RGB"));
  EXPECT_FALSE(tools.mainPanel.Timer2.enabled);
  EXPECT_EQ(Find<QPushButton>("SpeedButton_RGB")->text(), QStringLiteral("RGB变换测试"));
  EXPECT_TRUE(person.messages.empty());
}

TEST_P(DmxToggleTest, TheConsoleOpensAndCloses) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  TurnButton("SpeedBut_Scr");
  EXPECT_TRUE(Down("SpeedBut_Scr"));
  EXPECT_TRUE(tools.mainPanel.Timer3.enabled);
  EXPECT_TRUE(tools.console.panel.window.visible);
  TurnButton("SpeedBut_Scr");
  EXPECT_FALSE(Down("SpeedBut_Scr"));
  EXPECT_FALSE(tools.mainPanel.Timer3.enabled);
  EXPECT_FALSE(tools.console.panel.window.visible);
}

// The console refuses while the RGB test runs and puts its button up again: the button
// shows the refusal, and showing it turns nothing a second time.
TEST_P(DmxToggleTest, TheConsoleRefusedWhileTheRgbTestRunsShowsItsButtonUp) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  TurnButton("SpeedButton_RGB");
  TurnButton("SpeedBut_Scr");
  EXPECT_EQ(person.messages, std::vector<Message>{Hint(dmx::texts::kRgbTestStillOn)});
  EXPECT_FALSE(Down("SpeedBut_Scr"));
  EXPECT_FALSE(Down("SpeedButton_RGB"));
  EXPECT_FALSE(tools.mainPanel.Timer3.enabled);
  EXPECT_TRUE(tools.mainPanel.Timer2.enabled);
}

std::string TurnName(const ::testing::TestParamInfo<Turn>& turn) {
  const char* const names[] = {"Click", "SpaceKey", "AccessibleToggle"};
  return names[static_cast<int>(turn.param)];
}

INSTANTIATE_TEST_SUITE_P(Ways, DmxToggleTest,
                         ::testing::Values(Turn::Click, Turn::SpaceKey, Turn::AccessibleToggle),
                         TurnName);

}  // namespace
