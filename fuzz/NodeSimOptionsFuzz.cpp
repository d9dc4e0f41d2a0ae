// Arbitrary command lines into artnet-node-sim's option reader, under AddressSanitizer and
// UndefinedBehaviorSanitizer: the input split at its zero bytes gives the arguments, as
// main() hands them over. A command line that cannot be run throws OptionError and nothing
// else; one that can gives controllers and other makers' nodes the program can put on a
// network.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "sim/nodesim/Options.h"

namespace {

void Require(bool kept, const char* promise) {
  if (kept) return;
  std::fprintf(stderr, "ParseOptions broke its promise: %s\n", promise);
  std::abort();
}

std::vector<std::string> Arguments(std::string_view input) {
  std::vector<std::string> arguments;
  if (input.empty()) return arguments;
  std::size_t at = 0;
  for (;;) {
    const std::size_t zero = input.find('\0', at);
    arguments.emplace_back(input.substr(at, zero - at));
    if (zero == std::string_view::npos) break;
    at = zero + 1;
  }
  return arguments;
}

bool EightDigits(const std::string& serial) {
  return serial.size() == 8 &&
         std::all_of(serial.begin(), serial.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void CheckBoxes(const nodesim::Options& options) {
  Require(!options.controllers.empty() || !options.nodes.empty(),
          "a command line that runs puts up a controller or a node");
  std::set<artnet::Ipv4> addresses;
  for (const sim::NodeOptions& node : options.nodes) {
    Require(addresses.insert(node.ip).second, "no two boxes share an address");
    Require(!sim::NodeOptionsFault(node), "a node is one that can be made");
  }
  std::set<std::string> serials;
  for (const sim::ControllerOptions& controller : options.controllers) {
    Require(addresses.insert(controller.ip).second, "no two boxes share an address");
    Require(EightDigits(controller.serial), "a serial is eight digits");
    Require(serials.insert(controller.serial).second, "no two controllers share a serial");
    Require(controller.ports == 2 || controller.ports == 4, "a controller has 2 or 4 ports");
    Require(controller.workMode <= 5, "the work mode is one of the list's");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto arguments = Arguments(std::string_view(reinterpret_cast<const char*>(data), size));
  try {
    const nodesim::Options options = nodesim::ParseOptions(arguments);
    if (!options.help) CheckBoxes(options);
  } catch (const nodesim::OptionError&) {
    // A command line the program refuses, with its reason: as it should be.
  }
  return 0;
}
