#include "NodeSimProcess.h"

#include <algorithm>
#include <iterator>

#include "netlab/Lab.h"

namespace nodesim_testing {
namespace {

std::vector<std::string> InNodeNamespace(const std::vector<std::string>& arguments) {
  std::vector<std::string> command{"/bin/bash", netlab::NetlabScript(), "node",
                                   ARTNET_NODE_SIM_PATH};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return command;
}

}  // namespace

NodeSimProcess::NodeSimProcess(const std::vector<std::string>& arguments)
    : program_(InNodeNamespace(arguments)) {}

std::vector<std::string> NodeSimProcess::linesWith(std::string_view text) {
  program_.read(std::chrono::milliseconds(0));
  std::vector<std::string> found;
  std::copy_if(program_.lines().begin(), program_.lines().end(), std::back_inserter(found),
               [&](const std::string& line) { return line.find(text) != std::string::npos; });
  return found;
}

bool NodeSimProcess::waitForLines(std::string_view text, std::size_t count,
                                  std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (linesWith(text).size() < count) {
    if (std::chrono::steady_clock::now() >= end || program_.outputClosed()) return false;
    program_.read(testing_support::TimeLeft(end));
  }
  return true;
}

}  // namespace nodesim_testing
