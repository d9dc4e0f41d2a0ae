#pragma once

#include <QAbstractTableModel>

#include "watch/SessionWatch.h"

namespace ui {

// The watch's controller list as a table for a QTableView: one row per controller, the
// columns of watch::Column. Rows are only ever added, so the view keeps its selection and
// sorting as the list grows. The sort role gives numbers where text would sort wrongly.
class ControllerTableModel final : public QAbstractTableModel {
 public:
  static constexpr int kSortRole = Qt::UserRole;

  explicit ControllerTableModel(watch::SessionWatch& watch) : watch_(watch) {}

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
