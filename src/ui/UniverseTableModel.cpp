#include "ui/UniverseTableModel.h"

#include "ui/Translation.h"
#include "watch/Texts.h"
#include "watch/UniverseColumns.h"

namespace ui {

UniverseTableModel::UniverseTableModel(watch::SessionWatch& watch)
    : GrowingTableModel(watch, watch::texts::kUniverseColumns,
                        [&watch] { return watch.universes().streams().size(); }) {}

QVariant UniverseTableModel::data(const QModelIndex& index, int role) const {
  if (!holds(index) || role != Qt::DisplayRole) return {};
  const watch::UniverseTraffic& traffic = watch_.universes();
  return Shown(watch::UniverseCellText(traffic,
                                       traffic.streams()[static_cast<std::size_t>(index.row())],
                                       static_cast<watch::UniverseColumn>(index.column()), now_));
}

}  // namespace ui
