#include "netlab/UdpCounters.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace netlab {

long UdpCounter(const std::string& name) {
  // Two "Udp:" lines: the counters' names, then their values.
  std::ifstream snmp("/proc/thread-self/net/snmp");
  std::vector<std::vector<std::string>> rows;
  std::string line;
  while (std::getline(snmp, line)) {
    if (line.rfind("Udp: ", 0) != 0) continue;
    std::istringstream words(line);
    rows.emplace_back(std::istream_iterator<std::string>(words),
                      std::istream_iterator<std::string>());
  }
  for (std::size_t i = 1; rows.size() >= 2 && i < rows[0].size() && i < rows[1].size(); ++i) {
    if (rows[0][i] == name) return std::stol(rows[1][i]);
  }
  return -1;
}

}  // namespace netlab
