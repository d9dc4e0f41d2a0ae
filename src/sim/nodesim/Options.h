#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "sim/Controller.h"
#include "sim/NodeOptions.h"

namespace nodesim {

// What the command line asks for: the controllers to put on the network, one per --at,
// other makers' nodes, one per --other, and how to log what they receive.
struct Options {
  std::vector<sim::ControllerOptions> controllers;
  std::vector<sim::NodeOptions> nodes;
  std::string jsonLogPath;  // empty: no JSON log
  bool quiet = false;       // leave out the line per received datagram
  bool help = false;
};

// A command line that cannot be run; what() is one line that says why.
class OptionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the arguments after the program name. Throws OptionError.
Options ParseOptions(const std::vector<std::string>& arguments);

// The text --help prints.
std::string UsageText();

}  // namespace nodesim
