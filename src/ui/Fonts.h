#pragma once

#include <QFont>
#include <QStringList>

namespace ui {

// "Arial Black" at `pointSize`, or where the machine lacks it an installed face of like
// weight; the condensed one keeps three digits inside the small cells and buttons that
// were drawn for it.
QFont ArialBlack(int pointSize);

// "Arial" at `pixelSize`, or an installed face of the same metrics.
QFont Arial(int pixelSize);

}  // namespace ui
