#include "ui/UniverseTableModel.h"

#include "ui/Translation.h"
#include "watch/Texts.h"
#include "watch/UniverseColumns.h"

namespace ui {

int UniverseTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

int UniverseTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : watch::kUniverseColumnCount;
}

QVariant UniverseTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rows_ || role != Qt::DisplayRole) return {};
  const watch::UniverseTraffic& traffic = watch_.universes();
  return Shown(watch::UniverseCellText(traffic,
                                       traffic.streams()[static_cast<std::size_t>(index.row())],
                                       static_cast<watch::UniverseColumn>(index.column()), now_));
}

QVariant UniverseTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  if (section < 0 || section >= watch::kUniverseColumnCount) return {};
  return Shown(watch::texts::kUniverseColumns[static_cast<std::size_t>(section)]);
}

void UniverseTableModel::refresh() {
  now_ = watch_.now();
  const int rows = static_cast<int>(watch_.universes().streams().size());
  if (rows > rows_) {
    beginInsertRows({}, rows_, rows - 1);
    rows_ = rows;
    endInsertRows();
  }
  if (rows_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, watch::kUniverseColumnCount - 1));
}

}  // namespace ui
