#include "ui/MessageBoxOperator.h"

#include <QMessageBox>
#include <QString>

namespace ui {

void MessageBoxOperator::tell(std::string_view text, std::string_view caption) {
  QMessageBox box(QMessageBox::NoIcon,
                  QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())),
                  QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                  QMessageBox::Ok);
  // A box that left the windows behind it usable would let the operator click a command
  // while an edit still holds the text the box complains about.
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace ui
