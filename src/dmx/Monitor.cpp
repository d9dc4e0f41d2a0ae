#include "dmx/Monitor.h"

#include <string>

#include "dmx/Texts.h"
#include "dmx/UniverseList.h"

namespace dmx {
namespace {

constexpr int kChannelsPerRow = MonitorGrid::kColumns - 1;
constexpr int kBlocks = static_cast<int>(artnet::UniverseStore::kChannels) / kChannelsPerRow;
static_assert(2 * kBlocks + 1 == MonitorGrid::kRows, "a fixed row, then two rows per block");

int ChannelRow(int block) {
  return 2 * block + 1;
}

int ValueRow(int block) {
  return 2 * block + 2;
}

}  // namespace

Monitor::Monitor(MainDmxPanel& mainPanel, const artnet::UniverseStore& store,
                 const session::SessionState& state)
    : main_(mainPanel), store_(store), state_(state) {
  panel.ComboBox_DispUni.setPlainItems(UniverseItems());
  panel.ComboBox_DispUni.setIndex(0);
  WriteChannelRows();
}

void Monitor::WriteChannelRows() {
  MonitorGrid& grid = panel.StringGrid2;
  for (int block = 0; block < kBlocks; ++block) {
    grid.setText(0, ChannelRow(block), texts::kChannelRow);
    for (int column = 1; column <= kChannelsPerRow; ++column)
      grid.setText(column, ChannelRow(block), std::to_string(block * kChannelsPerRow + column));
  }
}

void Monitor::DispINClick() {
  panel.window.show();
  panel.window.state = WindowState::Normal;
  monitorActive = true;
  main_.DispDataTimer.enabled = true;
}

void Monitor::DispDataTimerTimer() {
  if (monitorActive) RefreshMonitorGrid();
}

void Monitor::FormCloseQuery() {
  monitorActive = false;
  main_.DispDataTimer.enabled = false;
  panel.window.visible = false;
}

void Monitor::RefreshMonitorGrid() {
  MonitorGrid& grid = panel.StringGrid2;
  const auto levels = store_.universe(SelectedUniverse(panel.ComboBox_DispUni));
  for (int channel = 0; channel < static_cast<int>(levels.size()); ++channel) {
    const int block = channel / kChannelsPerRow;
    grid.setText(channel % kChannelsPerRow + 1, ValueRow(block),
                 std::to_string(levels[static_cast<std::size_t>(channel)]));
  }
  for (int block = 0; block < kBlocks; ++block)
    grid.setText(0, ValueRow(block), texts::kValueRow);
  panel.Label2.setPlain(std::to_string(state_.artNetReceived));
}

}  // namespace dmx
