// The input monitor window on the offscreen platform, opened and refreshed by the main
// window as the operator does it: its controls with their start state, the levels of the
// chosen universe in the grid after a tick, the closing that only hides it and stops the
// refresh, and a screenshot saved into the build folder for a look.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "FakeProgram.h"
#include "support/Screenshot.h"
#include "ui/Devovuza.h"
#include "ui/MonitorGridView.h"
#include "ui/Unit2.h"

namespace {

using namespace testing_support;

// Counts the paint events a widget receives.
class PaintCounter final : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

class MonitorWindowTest : public ::testing::Test, public FakeProgram {
 protected:
  MonitorWindowTest() {
    adapters.adapters = {FakeAdapters::Up("192.168.1.88")};
    reactions.setRender([this] {
      mainWindow.render();
      monitorWindow.render();
    });
    reactions.run([this] { session.FormCreate(); });
  }

  template <typename Widget = QWidget>
  Widget* Find(const char* name) {
    auto* widget = monitorWindow.findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  ui::MonitorGridView& Grid() { return *Find<ui::MonitorGridView>("StringGrid2"); }

  // The value cell of a 1-based channel, as the grid widget draws it.
  QString Shown(int channel) {
    return Grid().cellText((channel - 1) % 32 + 1, 2 * ((channel - 1) / 32) + 2);
  }

  QTimer& RefreshTimer() {
    auto* timer = mainWindow.findChild<QTimer*>(QStringLiteral("DispDataTimer"));
    EXPECT_NE(timer, nullptr);
    return *timer;
  }

  void Open() {
    mainWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));
    mainWindow.findChild<QPushButton*>(QStringLiteral("DispIN"))->click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&monitorWindow));
  }

  // Waits for the refresh timer to bring `channel` of the shown universe to `text`.
  bool ShowsSoon(int channel, const QString& text) {
    return QTest::qWaitFor([&] { return Shown(channel) == text; }, 1000);
  }

  ui::TForm1 mainWindow{session, tools, reactions};
  ui::TForm2 monitorWindow{tools.monitor, reactions};
};

TEST_F(MonitorWindowTest, StandsHiddenWithItsControlsChannelNumbersAndNoValues) {
  EXPECT_FALSE(monitorWindow.isVisible());
  EXPECT_EQ(monitorWindow.windowTitle(), QStringLiteral("显示接收DMX通道值"));
  EXPECT_EQ(monitorWindow.size(), QSize(890, 586));

  struct Label {
    const char* name;
    const char* caption;
  };
  for (const Label& label :
       {Label{"Label_DispUni", "DMX域(端口):"}, Label{"Label3", "数据计数器:"},
        Label{"Label2", "0000"},
        Label{"Label1", "如果接收的数据有停顿现像，请检查路由器/电脑防火墙设置"}}) {
    const QLabel* widget = Find<QLabel>(label.name);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->text(), QString::fromUtf8(label.caption)) << label.name;
  }
  auto* list = Find<QComboBox>("ComboBox_DispUni");
  ASSERT_EQ(list->count(), 256);
  EXPECT_EQ(list->currentText(), QStringLiteral("0(00)"));
  EXPECT_EQ(list->itemText(10), QStringLiteral("10(0A)"));
  EXPECT_EQ(list->itemText(255), QStringLiteral("255(FF)"));
  EXPECT_EQ(Grid().size(), QSize(865, 505));

  struct Cell {
    int column, row;
    const char* text;
  };
  for (const Cell& cell :
       {Cell{0, 0, ""}, Cell{16, 0, ""}, Cell{0, 1, "CH"}, Cell{1, 1, "1"}, Cell{32, 1, "32"},
        Cell{1, 3, "33"}, Cell{32, 31, "512"}, Cell{0, 2, ""}, Cell{1, 2, ""}, Cell{32, 32, ""}}) {
    EXPECT_EQ(Grid().cellText(cell.column, cell.row), QString::fromLatin1(cell.text))
        << cell.column << "," << cell.row;
  }
  // Every cell, the last included, lies inside the widget.
  EXPECT_TRUE(Grid().rect().contains(ui::MonitorGridView::cellRect(33 * 33 - 1)));
}

TEST_F(MonitorWindowTest, ShowsTheChosenUniverseAndTheCounterAtTheNextTick) {
  session.universeStore.universe(0)[0] = 17;
  session.universeStore.universe(0)[511] = 255;
  session.universeStore.universe(7)[32] = 128;
  session.state.artNetReceived = 4711;
  Open();
  EXPECT_TRUE(RefreshTimer().isActive());
  ASSERT_TRUE(ShowsSoon(1, QStringLiteral("17")));
  EXPECT_EQ(Shown(2), QStringLiteral("0"));
  EXPECT_EQ(Shown(512), QStringLiteral("255"));
  EXPECT_EQ(Grid().cellText(0, 32), QStringLiteral("Val"));
  EXPECT_EQ(Find<QLabel>("Label2")->text(), QStringLiteral("4711"));

  // The operator picks universe 7 by typing its first digit into the list.
  auto* list = Find<QComboBox>("ComboBox_DispUni");
  list->setFocus();
  QTest::keyClick(list, Qt::Key_7);
  EXPECT_EQ(tools.monitor.panel.ComboBox_DispUni.index, 7);
  ASSERT_TRUE(ShowsSoon(33, QStringLiteral("128")));
  EXPECT_EQ(Shown(1), QStringLiteral("0"));

  // Another window choosing the universe shows in the list.
  reactions.run([this] { tools.monitor.panel.ComboBox_DispUni.setIndex(200); });
  EXPECT_EQ(list->currentText(), QStringLiteral("200(C8)"));
}

TEST_F(MonitorWindowTest, RepaintsTheGridOnlyWhenAValueChanged) {
  Open();
  ASSERT_TRUE(ShowsSoon(1, QStringLiteral("0")));
  QTest::qWait(100);
  const PaintCounter counter(&Grid());
  QTest::qWait(150);
  EXPECT_EQ(counter.paints, 0);

  session.universeStore.universe(0)[5] = 99;
  ASSERT_TRUE(ShowsSoon(6, QStringLiteral("99")));
  EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }, 500));
}

TEST_F(MonitorWindowTest, ClosingHidesTheWindowAndStopsTheRefreshUntilOpenedAgain) {
  Open();
  ASSERT_TRUE(ShowsSoon(1, QStringLiteral("0")));
  EXPECT_TRUE(monitorWindow.close());
  EXPECT_FALSE(monitorWindow.isVisible());
  EXPECT_FALSE(tools.monitor.monitorActive);
  EXPECT_FALSE(RefreshTimer().isActive());

  session.universeStore.universe(0)[0] = 42;
  session.state.artNetReceived = 9;
  QTest::qWait(100);
  EXPECT_EQ(Shown(1), QStringLiteral("0"));
  EXPECT_EQ(Find<QLabel>("Label2")->text(), QStringLiteral("0"));

  Open();
  EXPECT_TRUE(ShowsSoon(1, QStringLiteral("42")));
  EXPECT_EQ(Find<QLabel>("Label2")->text(), QStringLiteral("9"));
}

// A picture for a person to look at: all 512 levels set, the largest counter a long run
// reaches in practice.
TEST_F(MonitorWindowTest, Screenshot) {
  for (std::size_t channel = 0; channel < 512; ++channel)
    session.universeStore.universe(0)[channel] = static_cast<std::uint8_t>(255 - channel % 256);
  session.state.artNetReceived = 1234567;
  Open();
  ASSERT_TRUE(ShowsSoon(512, QStringLiteral("0")));
  SaveScreenshot(monitorWindow, "monitor-window.png");
}

}  // namespace
