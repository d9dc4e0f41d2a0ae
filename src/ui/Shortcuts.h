#pragma once

class QWidget;

namespace ui {

// Gives the main actions found among `window`'s controls their keys: Ctrl and a letter for
// reading and for each write to the controller, F5 to F9 for the DMX tests and the other
// windows. Each button's tool tip names its key after its caption, "读取 (Ctrl+R)".
void GiveShortcuts(QWidget& window);

}  // namespace ui
