// artnet-node-sim: simulated Art-Net controllers of the maker on this host's network, for
// trying the setup tool (or any other Art-Net software) without the hardware.
#include <signal.h>

#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "sim/nodesim/ArtNetSocket.h"
#include "sim/nodesim/EventLoop.h"
#include "sim/nodesim/JsonLog.h"
#include "sim/nodesim/Log.h"
#include "sim/nodesim/Options.h"
#include "sim/nodesim/Simulation.h"
#include "sim/nodesim/StopSignals.h"

namespace {

int Fail(const std::string& why, int status) {
  std::fprintf(stderr, "artnet-node-sim: %s\n", why.c_str());
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  nodesim::Options options;
  try {
    options = nodesim::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const nodesim::OptionError& error) {
    return Fail(std::string(error.what()) + " (see --help)", 2);
  }
  if (options.help) {
    std::fputs(nodesim::UsageText().c_str(), stdout);
    return 0;
  }
  // A reader of the log that goes away must not end the controllers.
  signal(SIGPIPE, SIG_IGN);
  try {
    const nodesim::StopSignals stop;
    nodesim::Log log(stdout, options.quiet);
    std::optional<nodesim::JsonLog> jsonLog;
    if (!options.jsonLogPath.empty()) jsonLog.emplace(options.jsonLogPath);
    nodesim::Simulation simulation(options.controllers, options.nodes, log,
                                   jsonLog ? &*jsonLog : nullptr);
    return nodesim::RunUntilStopped(simulation, stop, log);
  } catch (const std::exception& error) {
    return Fail(error.what(), 1);
  }
}
