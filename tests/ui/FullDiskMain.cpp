// main() of the window tests that save onto a full disk: a private mount namespace for
// their small file systems, then a QApplication (on the offscreen platform) around them.
#include <gtest/gtest.h>

#include <QApplication>

#include "files/PrivateMounts.h"
#include "support/WindowTestSetting.h"

int main(int argc, char** argv) {
  files_test::EnterPrivateMounts(argc, argv);
  // No display is needed, also when the tests are only listed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const testing_support::WindowTestSetting setting;
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
