#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "watch/UniverseColumns.h"
#include "watch/UniverseTraffic.h"

namespace ui {

// The levels of the universes chosen in the view, side by side: each universe a block of
// 16 columns by 32 rows (channels 1 to 512, row by row), its heading over its first column.
// A channel that changed within the last second is highlighted.
class UniverseLevelsModel final : public QAbstractTableModel {
 public:
  static constexpr int kColumnsPerUniverse = 16;
  static constexpr int kRows = 512 / kColumnsPerUniverse;

  explicit UniverseLevelsModel(const watch::UniverseTraffic& traffic) : traffic_(traffic) {}

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // The rows of the traffic to show, in this order; the levels as `format` writes them.
  void show(std::vector<std::size_t> streams, watch::LevelFormat format);
  // Takes in the levels received since the last call.
  void refresh();

 private:
  const watch::UniverseTraffic& traffic_;
  std::vector<std::size_t> streams_;
  watch::LevelFormat format_ = watch::LevelFormat::Decimal;
};

}  // namespace ui
