#include "ui/Fonts.h"

namespace ui {

QFont ArialBlack(int pointSize) {
  QFont font;
  font.setFamilies({QStringLiteral("Arial Black"), QStringLiteral("DejaVu Sans Condensed"),
                    QStringLiteral("DejaVu Sans")});
  font.setWeight(QFont::Black);
  font.setPointSize(pointSize);
  return font;
}

QFont Arial(int pixelSize) {
  QFont font;
  font.setFamilies(
      {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  font.setPixelSize(pixelSize);
  return font;
}

}  // namespace ui
