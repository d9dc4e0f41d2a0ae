#include "ui/Colours.h"

#include <QApplication>
#include <QWidget>

namespace ui {

QColor ToQColor(session::Colour colour) {
  switch (colour) {
    case session::Colour::Red:
      return QColor(Qt::red);
    case session::Colour::DesktopBackground:
      // The classic desktop blue of the operators' systems.
      return QColor(0x3A, 0x6E, 0xA5);
    case session::Colour::Default:
      break;
  }
  return QColor();
}

void SetFontColour(QWidget* widget, QPalette::ColorRole role, session::Colour colour) {
  const QColor wanted = ToQColor(colour);
  const QPalette own = QApplication::palette(widget);
  QPalette palette = widget->palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    palette.setColor(group, role, wanted.isValid() ? wanted : own.color(group, role));
  if (palette != widget->palette()) widget->setPalette(palette);
}

}  // namespace ui
