#pragma once

#include "ui/GrowingTableModel.h"

namespace ui {

// Every universe on the wire as a table for a QTableView: one row per Port-Address and
// sender, the columns of watch::UniverseColumn; the view keeps its selection as new senders
// appear.
class UniverseTableModel final : public GrowingTableModel {
 public:
  explicit UniverseTableModel(watch::SessionWatch& watch);

  QVariant data(const QModelIndex& index, int role) const override;
};

}  // namespace ui
