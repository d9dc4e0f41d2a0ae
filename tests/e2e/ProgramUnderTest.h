#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace e2e {

// The real program, started as a child process on the offscreen platform in the namespace
// the test runs in, and killed when the object goes.
class ProgramUnderTest {
 public:
  explicit ProgramUnderTest(const std::string& path);
  ~ProgramUnderTest();
  ProgramUnderTest(const ProgramUnderTest&) = delete;
  ProgramUnderTest& operator=(const ProgramUnderTest&) = delete;

  // True while the program runs.
  bool running();

 private:
  pid_t pid_ = -1;
  std::string settings_;
};

}  // namespace e2e
