#pragma once

#include <Qt>

#include "dmx/ControlModels.h"

class QWidget;

namespace ui {

// Shows a secondary window as its model says: each new request to show brings it up and
// to the front (in the normal state when the model asks for that), and a model that is no
// longer visible hides it. `requestsDone` counts the requests already carried out.
void RenderWindowModel(QWidget& window, const dmx::WindowModel& model, int& requestsDone);

// The window state the operator gave a window, for its model.
dmx::WindowState StateOf(Qt::WindowStates states);

}  // namespace ui
