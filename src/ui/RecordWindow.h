#pragma once

#include <QString>
#include <QWidget>
#include <functional>

#include "watch/SessionWatch.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace ui {

// The operation record in a window of its own: the network doctor's current findings, then
// every line of the record in order, and "保存记录", which writes the record to a file the
// operator chooses, as text or, for a name ending in .csv, as CSV. Closing only hides it.
// The record holds what happened; the window puts it into words in the language in use, and
// again in another one when the language changes.
class RecordWindow final : public QWidget {
 public:
  // Asks the operator where to save; an empty answer saves nothing.
  using AskFile = std::function<QString(QWidget& parent)>;

  explicit RecordWindow(const watch::SessionWatch& watch);
  RecordWindow(const RecordWindow&) = delete;
  RecordWindow& operator=(const RecordWindow&) = delete;

  void setAskFile(AskFile ask) { askFile_ = std::move(ask); }
  void render();

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void save();
  // The window's own captions, in the language in use.
  void caption();
  // Scrolls to the newest line of the record.
  void showNewest();

  const watch::SessionWatch& watch_;
  QLabel* findingsHeading_;
  QPlainTextEdit* findings_;
  QLabel* linesHeading_;
  QPlainTextEdit* lines_;
  QPushButton* save_;
  QLabel* saved_;
  AskFile askFile_;
  std::size_t shownLines_ = 0;
  std::vector<watch::Finding> shownFindings_;
  bool rendered_ = false;
};

}  // namespace ui
