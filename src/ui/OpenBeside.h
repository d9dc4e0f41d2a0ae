#pragma once

class QWidget;

namespace ui {

// Makes `window` open beside `main` the first time it is shown, whole on `main`'s screen and
// covering as little of it, then of the program's other open windows, as the screen allows
// (see PlaceBeside), unless it was put in a place of its own before; later it opens where
// the operator left it.
void OpenBeside(QWidget& window, const QWidget& main);

}  // namespace ui
