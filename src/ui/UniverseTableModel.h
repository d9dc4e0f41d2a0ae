#pragma once

#include <QAbstractTableModel>

#include "watch/SessionWatch.h"

namespace ui {

// Every universe on the wire as a table for a QTableView: one row per Port-Address and
// sender, the columns of watch::UniverseColumn. Rows are only ever added, so the view keeps
// its selection as new senders appear.
class UniverseTableModel final : public QAbstractTableModel {
 public:
  explicit UniverseTableModel(watch::SessionWatch& watch) : watch_(watch) {}

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // Takes in the rows added and the changes since the last call.
  void refresh();

 private:
  watch::SessionWatch& watch_;
  int rows_ = 0;
  watch::Instant now_;
};

}  // namespace ui
