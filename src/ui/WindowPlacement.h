#pragma once

#include <QList>
#include <QRect>
#include <QSize>

namespace ui {

// The size a window of fixed contents takes in `room`: the contents whole where they fit,
// else as much as fits, with a scroll bar (`scrollBarExtent` wide) along each side whose
// contents are cut. A scroll bar takes room from the other side, so it may need one too.
QSize FittedSize(QSize contents, QSize room, int scrollBarExtent);

// Where a window of frame size `size` opens on a screen whose free area is `available`,
// beside the main window's frame `main`: to its right, left, below or above it, lined up
// with one of its edges, whichever covers the least of it; of those, the one that covers
// the least of the program's windows already open (`others`), so that windows opened one
// after the other do not pile up on one spot; the first in that order on a tie. Always
// whole on the screen, made smaller where the screen is.
QRect PlaceBeside(const QRect& available, const QRect& main, QSize size,
                  const QList<QRect>& others = {});

// Whether a window remembered at `frame` can open there again on screens whose free areas
// are `available`: its title bar can be taken hold of (its top edge, near the left, is on a
// screen) and it is no larger than that screen. A screen taken away or made smaller since
// leaves it off every screen, and it then opens as a new window would.
bool CanOpenAt(const QRect& frame, const QList<QRect>& available);

}  // namespace ui
