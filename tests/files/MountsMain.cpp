// The main() of test programs that mount file systems: it moves the program into a mount
// namespace of its own before any test runs.
#include <gtest/gtest.h>

#include "files/PrivateMounts.h"

int main(int argc, char** argv) {
  files_test::EnterPrivateMounts(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
