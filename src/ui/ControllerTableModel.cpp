#include "ui/ControllerTableModel.h"

#include <QBrush>
#include <QColor>

#include "ui/Translation.h"
#include "ui/Utf8Text.h"
#include "watch/ControllerColumns.h"
#include "watch/Texts.h"

namespace ui {
namespace {

// A controller that has gone quiet is greyed, not removed: it may only be restarting.
const QColor kQuietText{0x80, 0x80, 0x80};
// Two controllers on one address: the row stands out until one of them is given another.
const QColor kConflictBackground{0xFF, 0xD0, 0xD0};

}  // namespace

ControllerTableModel::ControllerTableModel(watch::SessionWatch& watch)
    : GrowingTableModel(watch, watch::texts::kColumns,
                        [&watch] { return watch.controllers().rows().size(); }) {}

QVariant ControllerTableModel::data(const QModelIndex& index, int role) const {
  if (!holds(index)) return {};
  const watch::ControllerList& list = watch_.controllers();
  const watch::ControllerRow& row = list.rows()[static_cast<std::size_t>(index.row())];
  const auto column = static_cast<watch::Column>(index.column());
  switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
      return Shown(watch::CellText(list, row, column, now_));
    case kSortRole: {
      if (const std::uint64_t number = watch::SortNumber(row, column); number != 0)
        return QVariant::fromValue<qulonglong>(number);
      return Shown(watch::CellText(list, row, column, now_));
    }
    case Qt::ForegroundRole:
      if (watch::ControllerList::quiet(row, now_)) return QBrush(kQuietText);
      return {};
    case Qt::BackgroundRole:
      if (list.addressConflict(row, now_)) return QBrush(kConflictBackground);
      return {};
    default:
      return {};
  }
}

}  // namespace ui
