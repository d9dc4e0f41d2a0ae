#include "ui/Unit3.h"

#include <QPalette>

namespace ui {

TForm3::TForm3() {
  setObjectName(QStringLiteral("TForm3"));
  setWindowTitle(QStringLiteral("ART-NET 输出测试（可测试512个通道, 可选择256个域之一）"));
  resize(881, 430);
  setAutoFillBackground(true);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
}

}  // namespace ui
