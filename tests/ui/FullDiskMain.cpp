// main() of the window tests that save onto a full disk: a private mount namespace for
// their small file systems, then a QApplication (on the offscreen platform) around them.
#include <gtest/gtest.h>

#include <QApplication>

#include "files/PrivateMounts.h"

int main(int argc, char** argv) {
  files_test::EnterPrivateMounts(argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
