#pragma once

#include <cstdio>
#include <string>

#include "sim/Controller.h"
#include "sim/nodesim/Reception.h"

namespace nodesim {

// The program's log on a stream, one line per event, each starting with the time of day
// and flushed at once, so that whoever reads the stream sees a line as soon as it happens.
class Log {
 public:
  // quiet: leave out the lines of received datagrams.
  Log(std::FILE* out, bool quiet) : out_(out), quiet_(quiet) {}

  // "14:03:07.250 192.168.1.100 <- 192.168.1.88:6454 ArtPoll flags=03 priority=0"
  void received(const Reception& reception);
  // A line about one controller: "14:03:07.250 192.168.1.100 restarting ...".
  void about(const artnet::Ipv4& controller, const std::string& text);
  // A line about the program as a whole.
  void note(const std::string& text);
  void error(const std::string& text);

 private:
  void write(const std::string& text);

  std::FILE* out_;
  bool quiet_;
};

}  // namespace nodesim
