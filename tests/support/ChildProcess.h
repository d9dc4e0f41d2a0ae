#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// A program a test runs as its child, in the test's own network namespace, with its
// standard output read line by line and its standard error kept as text, both through
// pipes. Killed and reaped when the object goes.
class ChildProcess {
 public:
  // Starts `command`; its first word is looked up on PATH unless it holds a slash. Throws
  // std::runtime_error with the reason when the program cannot be started.
  explicit ChildProcess(std::vector<std::string> command);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Takes in what the pipes hold, waiting up to `timeout` for something to arrive. A
  // caller that waits elsewhere calls it now and then, so that a full pipe never stalls
  // the program.
  void read(std::chrono::milliseconds timeout);
  const std::vector<std::string>& lines() const { return lines_; }
  const std::string& errors() const { return errors_; }
  // The program has closed both its outputs: it has ended, or is about to.
  bool outputClosed() const { return out_ < 0 && err_ < 0; }

  pid_t pid() const { return pid_; }
  void signal(int number);
  // Waits for the program to end: its exit status (128 + the signal when a signal ended
  // it), or nothing at the timeout.
  std::optional<int> waitForExit(std::chrono::milliseconds timeout);

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  int err_ = -1;
  std::string partialLine_;
  std::vector<std::string> lines_;
  std::string errors_;
  std::optional<int> status_;
};

// The time left until `end`, never negative.
std::chrono::milliseconds TimeLeft(std::chrono::steady_clock::time_point end);

}  // namespace testing_support
