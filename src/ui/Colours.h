#pragma once

#include <QColor>
#include <QPalette>

#include "session/ControlModels.h"

class QWidget;

namespace ui {

// The network doctor's findings are something to act on: they are written in the colour of
// the window's warnings.
inline const QColor kFindingColour{0xC0, 0x00, 0x00};

// The colour a model names, or an invalid colour for the control's own.
QColor ToQColor(session::Colour colour);

// Gives `widget` the text colour a model names in `role` (WindowText for labels, Text for
// edits), or back its own colour, enabled or not. Touches the palette only on a change:
// render() runs after every received datagram.
void SetFontColour(QWidget* widget, QPalette::ColorRole role, session::Colour colour);

}  // namespace ui
