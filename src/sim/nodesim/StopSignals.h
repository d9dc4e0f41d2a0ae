#pragma once

#include <string>

namespace nodesim {

// SIGINT and SIGTERM as a readable file descriptor (signalfd), so that the program's one
// poll() loop sees a stop request like any other event and can close its sockets and
// logs in order. Make it before anything else: it blocks the two signals for the process.
class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  int fd() const { return fd_; }
  // The name of the signal that arrived ("SIGTERM"); call when fd() is readable.
  std::string take() const;

 private:
  int fd_ = -1;
};

}  // namespace nodesim
