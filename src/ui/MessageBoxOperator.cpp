#include "ui/MessageBoxOperator.h"

#include <QMessageBox>
#include <QString>

#include "ui/Translation.h"

namespace ui {

void MessageBoxOperator::tell(std::string_view text, std::string_view caption) {
  QMessageBox box(QMessageBox::NoIcon, Translated(caption), Translated(text), QMessageBox::Ok);
  // A box that left the windows behind it usable would let the operator click a command
  // while an edit still holds the text the box complains about.
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace ui
