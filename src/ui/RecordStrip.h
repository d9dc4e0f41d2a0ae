#pragma once

#include <QWidget>
#include <functional>

#include "watch/SessionWatch.h"

class QLabel;
class QPushButton;

namespace ui {

// The strip under the main window: the record's latest line, the network doctor's most
// pressing finding, and the buttons that open the whole record, the controller list and the
// view of every universe.
// When a controller has answered at the new address the operator gave it, a button offers
// to make that address the target.
class RecordStrip final : public QWidget {
 public:
  static constexpr int kHeight = 46;

  RecordStrip(const watch::SessionWatch& watch, std::function<void()> openRecord,
              std::function<void()> openControllers, std::function<void()> openUniverses,
              std::function<void()> targetMoved);

  void render();

 private:
  const watch::SessionWatch& watch_;
  QLabel* latest_;
  QLabel* finding_;
  QPushButton* open_;
  QPushButton* openControllers_;
  QPushButton* openUniverses_;
  QPushButton* targetMoved_;
  std::string offered_;
  std::size_t shownLines_ = 0;
  std::vector<watch::Finding> shownFindings_;
  bool rendered_ = false;
};

}  // namespace ui
