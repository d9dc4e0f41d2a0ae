#include "NodeSimLog.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace nodesim_testing {

CommandsTakenIn CommandsIn(const std::string& jsonLog) {
  CommandsTakenIn taken;
  std::ifstream in(jsonLog);
  std::string line;
  while (std::getline(in, line)) {
    const nlohmann::json datagram = nlohmann::json::parse(line, nullptr, false);
    if (!datagram.is_object()) {
      taken.notToTheBox.push_back("not JSON: " + line);
      continue;
    }
    if (datagram.value("opcode", nlohmann::json()) == "0x2000") continue;
    ++taken.count;
    const std::string to = datagram.value("to", "");
    const std::string box = datagram.value("controller", "");
    if (to != box) taken.notToTheBox.push_back(datagram.value("text", "") + " to " + to);
  }
  return taken;
}

}  // namespace nodesim_testing
