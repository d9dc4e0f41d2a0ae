#include "ui/WindowPlacement.h"

#include <algorithm>
#include <array>

namespace ui {
namespace {

// `place` moved the least needed to lie whole inside `area`, which is at least as large.
QRect Inside(QRect place, const QRect& area) {
  place.moveLeft(std::clamp(place.left(), area.left(), area.right() - place.width() + 1));
  place.moveTop(std::clamp(place.top(), area.top(), area.bottom() - place.height() + 1));
  return place;
}

long long Covered(const QRect& place, const QRect& main) {
  const QRect both = place.intersected(main);
  return both.isEmpty() ? 0 : static_cast<long long>(both.width()) * both.height();
}

}  // namespace

QSize FittedSize(QSize contents, QSize room, int scrollBarExtent) {
  bool across = contents.width() > room.width();
  bool down = contents.height() > room.height();
  if (down && !across) across = contents.width() + scrollBarExtent > room.width();
  if (across && !down) down = contents.height() + scrollBarExtent > room.height();
  return QSize(std::min(contents.width() + (down ? scrollBarExtent : 0), room.width()),
               std::min(contents.height() + (across ? scrollBarExtent : 0), room.height()));
}

QRect PlaceBeside(const QRect& available, const QRect& main, QSize size,
                  const QList<QRect>& others) {
  const QSize fits = size.boundedTo(available.size());
  const int rightAligned = main.right() + 1 - fits.width();
  const int bottomAligned = main.bottom() + 1 - fits.height();
  const std::array<QPoint, 8> beside = {
      QPoint(main.right() + 1, main.top()),
      QPoint(main.right() + 1, bottomAligned),
      QPoint(main.left() - fits.width(), main.top()),
      QPoint(main.left() - fits.width(), bottomAligned),
      QPoint(main.left(), main.bottom() + 1),
      QPoint(rightAligned, main.bottom() + 1),
      QPoint(main.left(), main.top() - fits.height()),
      QPoint(rightAligned, main.top() - fits.height()),
  };
  QRect best;
  std::pair<long long, long long> bestCovered{-1, -1};
  for (const QPoint& corner : beside) {
    const QRect place = Inside(QRect(corner, fits), available);
    std::pair<long long, long long> covered{Covered(place, main), 0};
    for (const QRect& other : others)
      covered.second += Covered(place, other);
    if (bestCovered.first < 0 || covered < bestCovered) {
      best = place;
      bestCovered = covered;
    }
  }
  return best;
}

bool CanOpenAt(const QRect& frame, const QList<QRect>& available) {
  // A point on the title bar, a little in from its left end.
  constexpr int kInFromLeft = 48;
  constexpr int kDown = 8;
  const QPoint grip(frame.left() + std::min(kInFromLeft, frame.width() / 2), frame.top() + kDown);
  for (const QRect& screen : available) {
    if (screen.contains(grip) && frame.width() <= screen.width() &&
        frame.height() <= screen.height())
      return true;
  }
  return false;
}

}  // namespace ui
