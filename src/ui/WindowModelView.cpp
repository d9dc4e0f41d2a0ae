#include "ui/WindowModelView.h"

#include <QWidget>

namespace ui {

void RenderWindowModel(QWidget& window, const dmx::WindowModel& model, int& requestsDone) {
  if (model.showRequests != requestsDone) {
    requestsDone = model.showRequests;
    if (model.state == dmx::WindowState::Normal) window.setWindowState(Qt::WindowNoState);
    window.show();
    window.raise();
    window.activateWindow();
  } else if (!model.visible && window.isVisible()) {
    window.hide();
  }
}

dmx::WindowState StateOf(Qt::WindowStates states) {
  if (states & Qt::WindowMinimized) return dmx::WindowState::Minimised;
  if (states & Qt::WindowMaximized) return dmx::WindowState::Maximised;
  return dmx::WindowState::Normal;
}

}  // namespace ui
