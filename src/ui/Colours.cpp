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
  // The disabled edits of the windows are read-only displays (the controller's address,
  // the refresh rate read back): their text keeps the colour it has while enabled, or it
  // would fade into their grey.
  QColor wanted = ToQColor(colour);
  if (!wanted.isValid()) wanted = QApplication::palette(widget).color(QPalette::Active, role);
  QPalette palette = widget->palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    palette.setColor(group, role, wanted);
  if (palette != widget->palette()) widget->setPalette(palette);
}

}  // namespace ui
