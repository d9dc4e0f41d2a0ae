#pragma once

#include <QWidget>
#include <functional>

#include "watch/SessionWatch.h"

class QLabel;
class QPushButton;

namespace ui {

// The strip under the main window: the record's latest line, the network doctor's most
// pressing finding, and the buttons that open the whole record and the controller list.
class RecordStrip final : public QWidget {
 public:
  static constexpr int kHeight = 46;

  RecordStrip(const watch::SessionWatch& watch, std::function<void()> openRecord,
              std::function<void()> openControllers);

  void render();

 private:
  const watch::SessionWatch& watch_;
  QLabel* latest_;
  QLabel* finding_;
  QPushButton* open_;
  QPushButton* openControllers_;
  std::size_t shownLines_ = 0;
  std::vector<watch::Finding> shownFindings_;
  bool rendered_ = false;
};

}  // namespace ui
