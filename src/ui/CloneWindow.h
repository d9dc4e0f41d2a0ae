#pragma once

#include <QWidget>
#include <cstddef>

#include "fleet/CloneProgress.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace ui {

// A clone's progress in a small window of its own: the controller, how many of its commands
// have gone, and a line for each event, instead of a message box per command. It holds no
// logic: render() shows the progress. Closing only hides it; the clone goes on.
class CloneWindow final : public QWidget {
 public:
  explicit CloneWindow(const fleet::CloneProgress& progress);

  void render();

 private:
  const fleet::CloneProgress& progress_;
  QLabel* controller_;
  QProgressBar* bar_;
  QPlainTextEdit* lines_;
  QPushButton* close_;
  // The progress's change count last shown; none before the first render.
  std::size_t shown_ = static_cast<std::size_t>(-1);
};

}  // namespace ui
