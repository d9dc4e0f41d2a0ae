#pragma once

#include <string>
#include <vector>

namespace nodesim_testing {

// What the boxes of a simulator took in besides the polls, by its JSON log (--log-json):
// how many datagrams, and those sent to anything but the receiving box's own address (a
// broadcast), each as the log describes it with where it went.
struct CommandsTakenIn {
  int count = 0;
  std::vector<std::string> notToTheBox;
};
CommandsTakenIn CommandsIn(const std::string& jsonLog);

}  // namespace nodesim_testing
