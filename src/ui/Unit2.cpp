#include "ui/Unit2.h"

namespace ui {

TForm2::TForm2() {
  setObjectName(QStringLiteral("TForm2"));
  setWindowTitle(QStringLiteral("显示接收DMX通道值"));
  resize(890, 586);
}

}  // namespace ui
