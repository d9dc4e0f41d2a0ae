#include "ui/Colours.h"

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

}  // namespace ui
