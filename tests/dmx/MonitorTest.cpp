#include <string>

#include "DmxFixture.h"

namespace {

using namespace testing_support;
using Cell = dmx::MonitorGrid::Cell;

class MonitorTest : public DmxTest {
 protected:
  dmx::MonitorPanel& panel = monitor.panel;
  const dmx::MonitorGrid& grid = monitor.panel.StringGrid2;

  // The value cell of a 1-based channel.
  const std::string& ValueText(int channel) const {
    return grid.text((channel - 1) % 32 + 1, 2 * ((channel - 1) / 32) + 2);
  }
};

TEST_F(MonitorTest, CreatedHiddenWithChannelNumbersAndNoValues) {
  EXPECT_FALSE(panel.window.visible);
  EXPECT_FALSE(monitor.monitorActive);
  EXPECT_EQ(panel.Label2.text, "0000");
  ASSERT_EQ(panel.ComboBox_DispUni.items.size(), 256u);
  EXPECT_EQ(panel.ComboBox_DispUni.text(), "0(00)");
  EXPECT_EQ(panel.ComboBox_DispUni.items[255], "255(FF)");

  struct Case {
    int column, row;
    const char* text;
  };
  for (const Case& c :
       {Case{0, 0, ""}, Case{1, 0, ""}, Case{32, 0, ""}, Case{0, 1, "CH"}, Case{1, 1, "1"},
        Case{32, 1, "32"}, Case{1, 3, "33"}, Case{0, 31, "CH"}, Case{1, 31, "481"},
        Case{32, 31, "512"}, Case{0, 2, ""}, Case{5, 2, ""}, Case{32, 32, ""}}) {
    EXPECT_EQ(grid.text(c.column, c.row), c.text) << c.column << "," << c.row;
  }
}

TEST_F(MonitorTest, OpeningStartsTheRefreshAndOpeningAgainOnlyBringsItForward) {
  panel.window.state = dmx::WindowState::Minimised;
  monitor.DispINClick();
  EXPECT_TRUE(panel.window.visible);
  EXPECT_EQ(panel.window.state, dmx::WindowState::Normal);
  EXPECT_TRUE(monitor.monitorActive);
  EXPECT_TRUE(main.DispDataTimer.enabled);
  EXPECT_EQ(main.DispDataTimer.intervalMs, 30);

  monitor.DispINClick();
  EXPECT_EQ(panel.window.showRequests, 2);
  EXPECT_TRUE(monitor.monitorActive);
}

TEST_F(MonitorTest, RefreshShowsTheChosenUniverseAndThePacketCount) {
  monitor.DispINClick();
  monitor.DispDataTimerTimer();
  for (int channel = 1; channel <= 512; ++channel)
    ASSERT_EQ(ValueText(channel), "0") << channel;
  for (int row = 2; row <= 32; row += 2)
    EXPECT_EQ(grid.text(0, row), "Val") << row;
  EXPECT_EQ(panel.Label2.text, "0");

  store.universe(7)[0] = 7;
  store.universe(7)[32] = 128;
  store.universe(7)[511] = 255;
  // The monitor counts every Art-Net datagram, not only those of an identified controller.
  state.artNetReceived = 4711;
  state.rxPacketCount = 3;
  panel.ComboBox_DispUni.setIndex(7);
  monitor.DispDataTimerTimer();
  EXPECT_EQ(ValueText(1), "7");
  EXPECT_EQ(ValueText(2), "0");
  EXPECT_EQ(ValueText(33), "128");
  EXPECT_EQ(ValueText(512), "255");
  EXPECT_EQ(panel.Label2.text, "4711");
}

TEST_F(MonitorTest, ClosedMonitorStopsRefreshingUntilOpenedAgain) {
  monitor.DispINClick();
  monitor.DispDataTimerTimer();
  monitor.FormCloseQuery();
  EXPECT_FALSE(panel.window.visible);
  EXPECT_FALSE(monitor.monitorActive);
  EXPECT_FALSE(main.DispDataTimer.enabled);

  state.artNetReceived = 12;
  store.universe(0)[0] = 99;
  monitor.DispDataTimerTimer();
  EXPECT_EQ(panel.Label2.text, "0");
  EXPECT_EQ(ValueText(1), "0");

  monitor.DispINClick();
  monitor.DispDataTimerTimer();
  EXPECT_EQ(panel.Label2.text, "12");
  EXPECT_EQ(ValueText(1), "99");
}

TEST_F(MonitorTest, OnlyCellsWhoseTextChangedAreReportedForRepainting) {
  const auto created = panel.StringGrid2.TakeChangedCells();
  EXPECT_EQ(created.size(), 16u * 33u);  // the channel-number rows
  EXPECT_EQ(created.front(), (Cell{0, 1}));
  EXPECT_EQ(created.back(), (Cell{32, 31}));

  monitor.DispINClick();
  monitor.DispDataTimerTimer();
  EXPECT_EQ(panel.StringGrid2.TakeChangedCells().size(), 16u * 33u);  // the value rows

  monitor.DispDataTimerTimer();
  EXPECT_TRUE(panel.StringGrid2.TakeChangedCells().empty());

  store.universe(0)[40] = 1;
  store.universe(0)[511] = 2;
  monitor.DispDataTimerTimer();
  monitor.DispDataTimerTimer();
  EXPECT_EQ(panel.StringGrid2.TakeChangedCells(), (std::vector<Cell>{{9, 4}, {32, 32}}));
}

}  // namespace
