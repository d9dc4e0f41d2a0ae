#pragma once

#include <QColor>

#include "session/ControlModels.h"

namespace ui {

// The colour a model names, or an invalid colour for the control's own.
QColor ToQColor(session::Colour colour);

}  // namespace ui
