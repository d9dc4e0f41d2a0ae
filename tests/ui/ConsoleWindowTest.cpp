// The fader console window on the offscreen platform, driven from the main window's
// button as the operator does it: its controls and start state, the group buttons and
// faders writing the store, the universe followed by the monitor, the RGB test refusing
// and releasing it, the close box stopping the frames, and a screenshot for a look.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <algorithm>

#include "FakeProgram.h"
#include "artnet/ArtNetHeader.h"
#include "artnet/DmxPacket.h"
#include "dmx/Texts.h"
#include "session/Texts.h"
#include "support/Screenshot.h"
#include "ui/Devovuza.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

namespace {

using namespace testing_support;

const QColor kLime(0x00, 0xFF, 0x00);
const QColor kTeal(0x00, 0x80, 0x80);

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

class ConsoleWindowTest : public ::testing::Test, public FakeProgram {
 protected:
  ConsoleWindowTest() {
    adapters.adapters = {FakeAdapters::Up("192.168.1.88")};
    reactions.setRender([this] {
      mainWindow.render();
      monitorWindow.render();
      consoleWindow.render();
    });
    reactions.run([this] { session.FormCreate(); });
    mainWindow.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));
    port.sent.clear();
  }

  template <typename Widget = QWidget>
  Widget* Find(QWidget& window, const QString& name) {
    auto* widget = window.findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
  }
  template <typename Widget = QWidget>
  Widget* InConsole(const QString& name) {
    return Find<Widget>(consoleWindow, name);
  }
  QPushButton* MainButton(const char* name) {
    return Find<QPushButton>(mainWindow, QString::fromLatin1(name));
  }

  void OpenConsole() {
    MainButton("SpeedBut_Scr")->click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&consoleWindow));
  }

  // Moves fader n one step up, as a click on its arrow does: the level goes up by one.
  void Nudge(int n) {
    InConsole<QScrollBar>(QStringLiteral("ScrollBar%1").arg(n))
        ->triggerAction(QAbstractSlider::SliderSingleStepSub);
  }

  std::vector<const SentDatagram*> SentDmx() const {
    std::vector<const SentDatagram*> frames;
    for (const auto& datagram : port.sent) {
      if (artnet::ReadOpCode(datagram.bytes) == artnet::OpDmx) frames.push_back(&datagram);
    }
    return frames;
  }

  std::uint8_t Level(int universe, int channel) {
    return session.universeStore.universe(
        static_cast<std::uint8_t>(universe))[static_cast<std::size_t>(channel - 1)];
  }

  ui::TForm1 mainWindow{session, tools, reactions};
  ui::TForm2 monitorWindow{tools.monitor, reactions};
  ui::TForm3 consoleWindow{tools.console, reactions};
};

TEST_F(ConsoleWindowTest, StandsHiddenWithEveryControlAndItsStartState) {
  EXPECT_FALSE(consoleWindow.isVisible());
  EXPECT_EQ(consoleWindow.windowTitle(),
            QStringLiteral("ART-NET 输出测试（可测试512个通道, 可选择256个域之一）"));
  EXPECT_EQ(consoleWindow.size(), QSize(881, 430));
  EXPECT_EQ(consoleWindow.palette().color(QPalette::Window), QColor(Qt::black));

  struct Captioned {
    const char* name;
    const char* caption;
  };
  for (const Captioned& control :
       {Captioned{"EnAllGroup", "允许多选"}, Captioned{"SelAllgroup", "全选"},
        Captioned{"CleAllgroup", "清除"}, Captioned{"Button1", "全输出255"},
        Captioned{"Button2", "全输出0"}}) {
    auto* button = InConsole<QAbstractButton>(QString::fromLatin1(control.name));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QString::fromUtf8(control.caption)) << control.name;
  }
  EXPECT_TRUE(InConsole<QCheckBox>(QStringLiteral("EnAllGroup"))->isChecked());
  for (const Captioned& group : {Captioned{"VR_Group", "推杆地址通道(组)          "},
                                 Captioned{"GroupBox4", "选定DMX地址"}, Captioned{"V", ""}}) {
    auto* box = InConsole<QGroupBox>(QString::fromLatin1(group.name));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->title(), QString::fromUtf8(group.caption)) << group.name;
  }
  for (const Captioned& label :
       {Captioned{"group_key_num", "---"}, Captioned{"DisChNowStar", "1"},
        Captioned{"Label35", "—"}, Captioned{"DisChNowEnd", "16"}, Captioned{"Label1", "DMX域:"},
        Captioned{"Label39", "Val:"}, Captioned{"CH", "CH:"}}) {
    auto* widget = InConsole<QLabel>(QString::fromLatin1(label.name));
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->text(), QString::fromUtf8(label.caption)) << label.name;
  }
  EXPECT_EQ(InConsole(QStringLiteral("group_key_num"))->palette().color(QPalette::WindowText),
            kLime);
  for (const char* outline : {"PageCopyShape", "Shape2"})
    EXPECT_NE(InConsole<QFrame>(QString::fromLatin1(outline)), nullptr) << outline;

  auto* list = InConsole<QComboBox>(QStringLiteral("ComboBox_TxDispUni"));
  ASSERT_EQ(list->count(), 256);
  EXPECT_EQ(list->currentText(), QStringLiteral("0(00)"));
  EXPECT_EQ(list->itemText(255), QStringLiteral("255(FF)"));

  for (int k = 1; k <= 32; ++k) {
    SCOPED_TRACE(k);
    auto* button = InConsole<QPushButton>(QStringLiteral("SelButton%1").arg(k));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QString::number(k));
    EXPECT_EQ(button->size(), QSize(30, 30));
    EXPECT_EQ(button->palette().color(QPalette::ButtonText), k == 1 ? QColor(Qt::red) : kLime);
    auto* mark = InConsole(QStringLiteral("Group_D%1").arg(k));
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->palette().color(QPalette::Window), kTeal);
    // Above its button, the second row below the first.
    EXPECT_LT(mark->geometry().bottom(), button->geometry().top());
    if (k > 16) {
      EXPECT_GT(button->y(), InConsole(QStringLiteral("SelButton%1").arg(k - 16))->y());
    }
  }
  for (int n = 1; n <= 16; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(InConsole<QLabel>(QStringLiteral("VR%1").arg(n))->text(), QString::number(n));
    EXPECT_EQ(InConsole<QLabel>(QStringLiteral("DisVal%1").arg(n))->text(), QStringLiteral("0"));
    EXPECT_EQ(InConsole<QLabel>(QStringLiteral("DisCH%1").arg(n))->text(), QString::number(n));
    auto* fader = InConsole<QScrollBar>(QStringLiteral("ScrollBar%1").arg(n));
    ASSERT_NE(fader, nullptr);
    EXPECT_EQ(fader->orientation(), Qt::Vertical);
    EXPECT_EQ(fader->minimum(), 0);
    EXPECT_EQ(fader->maximum(), 255);
    // Position 255 is the bottom: level 0.
    EXPECT_EQ(fader->value(), 255);
    EXPECT_EQ(fader->height(), 200);
  }
}

// Without multiple selection, button 3 puts channels 33 ... 48 under the faders and the
// operator's fader 1 writes channel 33; with it, "全选" makes one fader write its channel
// of every group.
TEST_F(ConsoleWindowTest, GroupButtonsAndFadersWriteTheChosenChannels) {
  OpenConsole();
  InConsole<QCheckBox>(QStringLiteral("EnAllGroup"))->click();
  EXPECT_FALSE(tools.console.panel.EnAllGroup.checked);
  InConsole<QPushButton>(QStringLiteral("SelButton3"))->click();
  EXPECT_EQ(InConsole<QLabel>(QStringLiteral("DisChNowStar"))->text(), QStringLiteral("33"));
  EXPECT_EQ(InConsole<QLabel>(QStringLiteral("DisChNowEnd"))->text(), QStringLiteral("48"));
  EXPECT_EQ(InConsole<QLabel>(QStringLiteral("DisCH16"))->text(), QStringLiteral("48"));
  EXPECT_EQ(InConsole<QLabel>(QStringLiteral("group_key_num"))->text(), QStringLiteral("3"));
  for (int g = 1; g <= 32; ++g) {
    EXPECT_EQ(InConsole(QStringLiteral("Group_D%1").arg(g))->palette().color(QPalette::Window),
              g == 3 ? kLime : kTeal)
        << g;
  }
  Nudge(1);
  Nudge(1);
  EXPECT_EQ(Level(0, 33), 2);
  EXPECT_EQ(Level(0, 1), 0);
  EXPECT_EQ(InConsole<QLabel>(QStringLiteral("DisVal1"))->text(), QStringLiteral("2"));

  InConsole<QCheckBox>(QStringLiteral("EnAllGroup"))->click();
  InConsole<QPushButton>(QStringLiteral("SelAllgroup"))->click();
  EXPECT_EQ(InConsole<QLabel>(QStringLiteral("group_key_num"))->text(), QStringLiteral("ALL"));
  Nudge(4);
  for (int g = 1; g <= 32; ++g)
    EXPECT_EQ(Level(0, 16 * (g - 1) + 4), 1) << g;
  InConsole<QPushButton>(QStringLiteral("CleAllgroup"))->click();
  EXPECT_EQ(InConsole<QLabel>(QStringLiteral("group_key_num"))->text(), QStringLiteral("--"));
  // The page's faders were reloaded from the store; the store did not change.
  EXPECT_EQ(InConsole<QScrollBar>(QStringLiteral("ScrollBar1"))->value(), 253);
  EXPECT_EQ(Level(0, 33), 2);
}

// The universe the console drives: the monitor follows, the faders stay, the frames carry
// it; "全输出255" fills it without moving a fader.
TEST_F(ConsoleWindowTest, UniverseChoiceFollowsIntoTheMonitorAndTheFrames) {
  OpenConsole();
  auto* list = InConsole<QComboBox>(QStringLiteral("ComboBox_TxDispUni"));
  list->setFocus();
  QTest::keyClick(list, Qt::Key_5);
  EXPECT_EQ(list->currentText(), QStringLiteral("5(05)"));
  EXPECT_EQ(Find<QComboBox>(monitorWindow, QStringLiteral("ComboBox_DispUni"))->currentText(),
            QStringLiteral("5(05)"));
  EXPECT_EQ(InConsole<QScrollBar>(QStringLiteral("ScrollBar1"))->value(), 255);

  InConsole<QPushButton>(QStringLiteral("Button1"))->click();
  EXPECT_TRUE(std::all_of(session.universeStore.universe(5).begin(),
                          session.universeStore.universe(5).end(),
                          [](std::uint8_t level) { return level == 255; }));
  EXPECT_EQ(Level(0, 1), 0);
  // The faders and their labels show what goes out.
  EXPECT_EQ(InConsole<QScrollBar>(QStringLiteral("ScrollBar1"))->value(), 0);
  EXPECT_EQ(InConsole<QLabel>(QStringLiteral("DisVal1"))->text(), QStringLiteral("255"));

  port.sent.clear();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !SentDmx().empty(); }, 1000));
  const Bytes& frame = SentDmx().front()->bytes;
  ASSERT_EQ(frame.size(), 530u);
  EXPECT_EQ(frame[artnet::DmxPacket::SubUni.offset], 5);
  EXPECT_EQ(frame[18], 255);
  EXPECT_EQ(frame[529], 255);

  InConsole<QPushButton>(QStringLiteral("Button2"))->click();
  EXPECT_EQ(Level(5, 512), 0);
  EXPECT_EQ(InConsole<QScrollBar>(QStringLiteral("ScrollBar16"))->value(), 255);
  EXPECT_EQ(InConsole<QLabel>(QStringLiteral("DisVal16"))->text(), QStringLiteral("0"));
}

TEST_F(ConsoleWindowTest, TheCloseBoxStopsTheFramesAndReleasesTheButton) {
  OpenConsole();
  ASSERT_TRUE(QTest::qWaitFor([&] { return SentDmx().size() >= 2; }, 1000));
  EXPECT_TRUE(consoleWindow.close());
  EXPECT_FALSE(consoleWindow.isVisible());
  EXPECT_FALSE(MainButton("SpeedBut_Scr")->isChecked());
  EXPECT_FALSE(tools.mainPanel.Timer3.enabled);
  port.sent.clear();
  QTest::qWait(100);
  EXPECT_TRUE(SentDmx().empty());

  // Opened again, it shows what it held and sends again.
  OpenConsole();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !SentDmx().empty(); }, 1000));
  // The button up again: the window closes and the frames stop.
  MainButton("SpeedBut_Scr")->click();
  EXPECT_FALSE(consoleWindow.isVisible());
  EXPECT_FALSE(tools.mainPanel.Timer3.enabled);
}

// The two buttons form one group: the RGB test refuses the console, and pressing the RGB
// test stops a console that sends but leaves its window open.
TEST_F(ConsoleWindowTest, RgbTestAndConsoleShareTheOutput) {
  QPushButton* rgb = MainButton("SpeedButton_RGB");
  QPushButton* console = MainButton("SpeedBut_Scr");
  OpenConsole();
  rgb->click();
  EXPECT_TRUE(rgb->isChecked());
  EXPECT_EQ(rgb->text(), QStringLiteral("R-G-B测试中..."));
  EXPECT_FALSE(console->isChecked());
  EXPECT_FALSE(tools.mainPanel.Timer3.enabled);
  EXPECT_TRUE(consoleWindow.isVisible());

  console->click();
  const Message refusal{std::string(dmx::texts::kRgbTestStillOn),
                        std::string(session::texts::kHint)};
  EXPECT_EQ(person.messages, std::vector<Message>{refusal});
  EXPECT_FALSE(console->isChecked());
  EXPECT_FALSE(rgb->isChecked());
  EXPECT_TRUE(tools.mainPanel.Timer2.enabled);

  // The test went on all the while: the next click presses its button, the one after
  // stops it.
  rgb->click();
  EXPECT_TRUE(rgb->isChecked());
  EXPECT_TRUE(tools.mainPanel.Timer2.enabled);
  rgb->click();
  EXPECT_FALSE(rgb->isChecked());
  EXPECT_EQ(rgb->text(), Utf8(dmx::texts::kRgbTestStopped));
  EXPECT_FALSE(tools.mainPanel.Timer2.enabled);
}

// A picture for a person to look at: groups 1 and 3 selected, a few faders up.
TEST_F(ConsoleWindowTest, Screenshot) {
  OpenConsole();
  InConsole<QPushButton>(QStringLiteral("SelButton1"))->click();
  InConsole<QPushButton>(QStringLiteral("SelButton3"))->click();
  for (int n = 1; n <= 16; ++n) {
    InConsole<QScrollBar>(QStringLiteral("ScrollBar%1").arg(n))->setValue(255 - n * 15);
  }
  SaveScreenshot(consoleWindow, "console-window.png");
  InConsole<QPushButton>(QStringLiteral("Button1"))->click();
  SaveScreenshot(consoleWindow, "console-window-all-255.png");
}

}  // namespace
