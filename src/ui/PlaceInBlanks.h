#pragma once

#include <vector>

class QLabel;
class QWidget;

namespace ui {

// Some captions leave room for the edits that sit on them: "IP 地 址 :        .   ..."
// keeps a run of blanks between the separators for each octet. Moves `controls` (siblings
// of `label`) onto those runs, left to right, measured in the label's own font, so the
// separators stay visible between the edits whatever font the system has. A control
// without a run of its own goes after the end of the text, as wide as the one before.
void PlaceInBlanks(const QLabel& label, const std::vector<QWidget*>& controls);

}  // namespace ui
