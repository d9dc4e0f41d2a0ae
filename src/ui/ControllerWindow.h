#pragma once

#include <QWidget>
#include <functional>

#include "watch/SessionWatch.h"

class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace ui {

class ControllerTableModel;

// Every controller that has answered, one row each, sortable by any column. "刷新" asks them
// all to answer now; choosing a row ("设为目标" or a double click) makes that controller the
// one the main window's commands go to. Closing only hides it.
class ControllerWindow final : public QWidget {
 public:
  struct Actions {
    std::function<void()> refresh;
    std::function<void(const watch::ControllerRow&)> target;
  };

  ControllerWindow(watch::SessionWatch& watch, Actions actions);
  ~ControllerWindow() override;
  ControllerWindow(const ControllerWindow&) = delete;
  ControllerWindow& operator=(const ControllerWindow&) = delete;

  void render();
  // The row the operator has chosen, if any.
  const watch::ControllerRow* chosen() const;

 private:
  void targetChosen();

  watch::SessionWatch& watch_;
  Actions actions_;
  ControllerTableModel* model_;
  QSortFilterProxyModel* sorted_;
  QTableView* table_;
  QPushButton* refresh_;
  QPushButton* target_;
};

}  // namespace ui
