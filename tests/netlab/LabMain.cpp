// The main() of test programs that need the network: it moves the program into a lab of
// its own (tools/netlab) before any test runs, and gives the tests a Qt event loop.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "netlab/Lab.h"

int main(int argc, char** argv) {
  netlab::EnterLab(argc, argv);
  QCoreApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
