#pragma once

#include <chrono>
#include <string>
#include <thread>

namespace testing_support {

// While it lives, whatever is stuck opening the FIFO `path` for reading, waiting for a
// writer as a plain open() does, is let go after `after`: a writer opens it and closes
// it at once. A test of code that must never wait for a FIFO then fails rather than
// hangs. Nothing is done for a name that is not a FIFO.
class FifoRelease {
 public:
  FifoRelease(std::string path, std::chrono::milliseconds after);

 private:
  std::jthread writer_;
};

}  // namespace testing_support
