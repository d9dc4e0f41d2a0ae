#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QWidget>

namespace testing_support {

// Where a picture for a person to look at goes: into the folder that ARTNET_SCREENSHOT_DIR
// names (scripts/screenshots.sh refreshes the README's pictures that way), else into the
// test's working folder in the build tree.
inline QString ScreenshotPath(const char* file) {
  const QString folder = qEnvironmentVariable("ARTNET_SCREENSHOT_DIR", QDir::currentPath());
  return QDir(folder).absoluteFilePath(QString::fromLatin1(file));
}

// Saves a picture of `window` there.
inline void SaveScreenshot(QWidget& window, const char* file) {
  const QString path = ScreenshotPath(file);
  EXPECT_TRUE(window.grab().save(path)) << path.toStdString();
}

}  // namespace testing_support
