#pragma once

// One picture of the whole screen as the operator sees it, for the offscreen platform, which
// composes no desktop of its own.
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QWidget>
#include <vector>

namespace testing_support {

// The screen's free area `available` at `scale`, in device pixels, with each of `windows`
// painted where it stands, bottom first. Each window's frame is drawn round its contents, so
// that windows lying on one another stay told apart.
inline QImage DesktopPicture(const QRect& available, qreal scale,
                             const std::vector<QWidget*>& windows) {
  QImage desktop((QSizeF(available.size()) * scale).toSize(), QImage::Format_RGB32);
  desktop.setDevicePixelRatio(scale);
  desktop.fill(QColor(58, 110, 165));
  QPainter painter(&desktop);
  painter.translate(-available.topLeft());
  for (QWidget* window : windows) {
    painter.fillRect(window->frameGeometry(), QColor(48, 48, 48));
    painter.drawPixmap(window->geometry().topLeft(), window->grab());
  }
  return desktop;
}

}  // namespace testing_support
