#include "ui/MessageBoxOperator.h"

#include <QMessageBox>
#include <QString>
#include <algorithm>

#include "ui/Translation.h"

namespace ui {

void MessageBoxOperator::tell(const text::Phrase& text, const text::Phrase& caption) {
  Message message{text, caption};
  if (showing_) {
    if (waiting_.size() < kMostWaiting &&
        std::find(waiting_.begin(), waiting_.end(), message) == waiting_.end())
      waiting_.push_back(std::move(message));
    return;
  }
  showing_ = true;
  show(message);
  showWaiting();
}

bool MessageBoxOperator::showAlone(const std::function<void()>& show) {
  if (showing_) return false;
  showing_ = true;
  show();
  showWaiting();
  return true;
}

void MessageBoxOperator::showWaiting() {
  while (!waiting_.empty()) {
    const Message next = std::move(waiting_.front());
    waiting_.pop_front();
    show(next);
  }
  showing_ = false;
}

void MessageBoxOperator::show(const Message& message) {
  QMessageBox box(QMessageBox::NoIcon, Shown(message.caption), Shown(message.text),
                  QMessageBox::Ok);
  // A box that left the windows behind it usable would let the operator click a command
  // while an edit still holds the text the box complains about.
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace ui
