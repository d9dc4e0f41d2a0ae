#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QWidget>

namespace testing_support {

// Saves a picture of `window` for a person to look at: into the folder that
// ARTNET_SCREENSHOT_DIR names (scripts/screenshots.sh refreshes the README's pictures that
// way), else into the test's working folder in the build tree.
inline void SaveScreenshot(QWidget& window, const char* file) {
  const QString folder = qEnvironmentVariable("ARTNET_SCREENSHOT_DIR", QDir::currentPath());
  const QString path = QDir(folder).absoluteFilePath(QString::fromLatin1(file));
  EXPECT_TRUE(window.grab().save(path)) << path.toStdString();
}

}  // namespace testing_support
