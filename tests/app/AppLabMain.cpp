// main() of the program's own tests: into a network lab first, then the tests in a
// QApplication, since they drive the real windows (offscreen).
#include <gtest/gtest.h>

#include <QApplication>

#include "netlab/Lab.h"
#include "support/WindowTestSetting.h"

int main(int argc, char** argv) {
  netlab::EnterLab(argc, argv);
  // No display is needed, also when the tests are only listed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const testing_support::WindowTestSetting setting;
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
