#pragma once

#include <QAbstractTableModel>
#include <array>
#include <functional>
#include <vector>

#include "text/Phrase.h"
#include "watch/SessionWatch.h"

namespace ui {

// A table of the watch's for a QTableView whose rows are only ever added, so that the view
// keeps its selection and sorting as it grows: the rows a count says the watch holds, the
// columns whose titles it is given, rows numbered from 1.
class GrowingTableModel : public QAbstractTableModel {
 public:
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // Takes in the rows added and the changes since the last call: every cell is marked
  // changed, since the times they show move on.
  void refresh();

 protected:
  template <std::size_t Columns>
  GrowingTableModel(watch::SessionWatch& watch, const std::array<text::Source, Columns>& titles,
                    std::function<std::size_t()> rowsHeld)
      : watch_(watch), titles_(titles.begin(), titles.end()), rowsHeld_(std::move(rowsHeld)) {}

  // Whether `index` is a cell of a row taken in.
  bool holds(const QModelIndex& index) const { return index.isValid() && index.row() < rows_; }

  watch::SessionWatch& watch_;
  // When the cells were last taken in.
  watch::Instant now_;

 private:
  std::vector<text::Source> titles_;
  std::function<std::size_t()> rowsHeld_;
  int rows_ = 0;
};

}  // namespace ui
