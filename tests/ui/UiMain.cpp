// main() of the widget tests: a QApplication (on the offscreen platform) around the tests.
#include <gtest/gtest.h>

#include <QApplication>

#include "support/WindowTestSetting.h"

int main(int argc, char** argv) {
  // No display is needed, also when the tests are only listed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const testing_support::WindowTestSetting setting;
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
