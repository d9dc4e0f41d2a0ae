#pragma once

#include <QWidget>
#include <functional>

#include "watch/SessionWatch.h"

class QLabel;
class QPushButton;

namespace ui {

// The strip under the main window: the record's latest line, the network doctor's most
// pressing finding, and the button that opens the whole record.
class RecordStrip final : public QWidget {
 public:
  static constexpr int kHeight = 46;

  RecordStrip(const watch::SessionWatch& watch, std::function<void()> openRecord);

  void render();

 private:
  const watch::SessionWatch& watch_;
  QLabel* latest_;
  QLabel* finding_;
  QPushButton* open_;
  std::size_t shownLines_ = 0;
  std::vector<watch::Finding> shownFindings_;
  bool rendered_ = false;
};

}  // namespace ui
