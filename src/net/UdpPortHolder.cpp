#include "net/UdpPortHolder.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <set>
#include <sstream>
#include <string_view>
#include <system_error>
#include <vector>

namespace net {
namespace {

namespace fs = std::filesystem;

template <typename Number>
bool ParseNumber(std::string_view text, Number& value, int base = 10) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  return error == std::errc() && end == text.data() + text.size();
}

// The whole text of a file; empty when it cannot be read.
std::string FileText(const fs::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<long> ProcessIds(const fs::path& proc) {
  std::vector<long> pids;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(proc, error)) {
    long pid = 0;
    if (ParseNumber(entry.path().filename().native(), pid)) {
      pids.push_back(pid);
    }
  }
  std::sort(pids.begin(), pids.end());
  return pids;
}

bool HoldsOneOf(const fs::path& process, const std::set<std::string>& socketLinks) {
  std::error_code error;
  for (const fs::directory_entry& descriptor : fs::directory_iterator(process / "fd", error)) {
    std::error_code linkError;
    const fs::path target = fs::read_symlink(descriptor.path(), linkError);
    if (!linkError && socketLinks.count(target.native()) != 0) {
      return true;
    }
  }
  return false;
}

std::string ProgramName(const fs::path& process) {
  std::ifstream file(process / "comm");
  std::string name;
  std::getline(file, name);
  return name;
}

}  // namespace

// A line reads
//   "sl local_address rem_address st tx_queue:rx_queue tr:tm->when retrnsmt uid timeout
//    inode ...", with the local address as "<hex address>:<hex port>".
std::set<std::string> UdpSocketInodes(std::string_view table, int port) {
  std::set<std::string> inodes;
  std::istringstream lines{std::string(table)};
  std::string line;
  std::getline(lines, line);  // column titles
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
    if (!(fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >>
          timeout >> inode)) {
      continue;
    }
    const std::size_t colon = local.rfind(':');
    int localPort = -1;
    if (colon != std::string::npos &&
        ParseNumber(std::string_view(local).substr(colon + 1), localPort, 16) &&
        localPort == port && inode != "0") {
      inodes.insert(inode);
    }
  }
  return inodes;
}

std::string UdpPortHolder(int port, const fs::path& proc) {
  std::set<std::string> inodes = UdpSocketInodes(FileText(proc / "net" / "udp"), port);
  inodes.merge(UdpSocketInodes(FileText(proc / "net" / "udp6"), port));
  if (inodes.empty()) {
    return {};
  }
  std::set<std::string> socketLinks;
  for (const std::string& inode : inodes) {
    socketLinks.insert("socket:[" + inode + "]");
  }
  for (const long pid : ProcessIds(proc)) {
    const fs::path process = proc / std::to_string(pid);
    if (HoldsOneOf(process, socketLinks)) {
      return ProgramName(process) + " (PID " + std::to_string(pid) + ")";
    }
  }
  return {};
}

}  // namespace net
