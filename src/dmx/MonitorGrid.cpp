#include "dmx/MonitorGrid.h"

#include <cassert>

namespace dmx {

std::size_t MonitorGrid::IndexOf(int column, int row) {
  assert(column >= 0 && column < kColumns && row >= 0 && row < kRows);
  return static_cast<std::size_t>(row * kColumns + column);
}

const std::string& MonitorGrid::text(int column, int row) const {
  return texts_[IndexOf(column, row)];
}

void MonitorGrid::setText(int column, int row, std::string_view value) {
  const std::size_t index = IndexOf(column, row);
  if (texts_[index] == value) return;
  texts_[index] = value;
  changed_[index] = true;
}

std::vector<MonitorGrid::Cell> MonitorGrid::TakeChangedCells() {
  std::vector<Cell> cells;
  for (std::size_t index = 0; index < changed_.size(); ++index) {
    if (!changed_[index]) continue;
    changed_[index] = false;
    const int position = static_cast<int>(index);
    cells.push_back({position % kColumns, position / kColumns});
  }
  return cells;
}

}  // namespace dmx
