#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/ChildProcess.h"

namespace nodesim_testing {

// artnet-node-sim started in the lab's node namespace with the given arguments, its
// standard output and error read through pipes. Killed when the object goes.
class NodeSimProcess {
 public:
  explicit NodeSimProcess(const std::vector<std::string>& arguments);

  // Waits until the log has `count` lines containing `text`; false at the timeout.
  bool waitForLines(std::string_view text, std::size_t count, std::chrono::milliseconds timeout);
  bool waitForLine(std::string_view text, std::chrono::milliseconds timeout) {
    return waitForLines(text, 1, timeout);
  }
  // The log lines read so far that contain `text`.
  std::vector<std::string> linesWith(std::string_view text);
  // Takes in what the program wrote, without waiting: a caller that waits elsewhere calls
  // it now and then, so that a busy log never fills the pipe and stalls the program.
  void drain() { program_.read(std::chrono::milliseconds(0)); }

  void signal(int number) { program_.signal(number); }
  // Waits for the program to end: its exit status (128 + signal when a signal ended it),
  // or nothing at the timeout.
  std::optional<int> waitForExit(std::chrono::milliseconds timeout) {
    return program_.waitForExit(timeout);
  }
  // What the program wrote to its standard error, complete once it has ended.
  const std::string& errors() const { return program_.errors(); }

 private:
  testing_support::ChildProcess program_;
};

}  // namespace nodesim_testing
