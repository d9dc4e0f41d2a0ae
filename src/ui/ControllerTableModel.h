#pragma once

#include "ui/GrowingTableModel.h"

namespace ui {

// The watch's controller list as a table for a QTableView: one row per controller, the
// columns of watch::Column; the view keeps its selection and sorting as the list grows. The
// sort role gives numbers where text would sort wrongly.
class ControllerTableModel final : public GrowingTableModel {
 public:
  static constexpr int kSortRole = Qt::UserRole;

  explicit ControllerTableModel(watch::SessionWatch& watch);

  QVariant data(const QModelIndex& index, int role) const override;
};

}  // namespace ui
