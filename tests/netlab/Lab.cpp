#include "netlab/Lab.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace netlab {
namespace {

std::set<std::string> LocalIPv4Addresses() {
  std::set<std::string> addresses;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) {
    return addresses;
  }
  for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
    if (entry->ifa_addr != nullptr && entry->ifa_addr->sa_family == AF_INET) {
      char text[INET_ADDRSTRLEN];
      const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
      inet_ntop(AF_INET, &address->sin_addr, text, sizeof text);
      addresses.insert(text);
    }
  }
  freeifaddrs(list);
  return addresses;
}

// Only the plain flag, as test discovery passes it: "--gtest_list_tests=0" runs the tests.
bool ListsTests(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--gtest_list_tests") {
      return true;
    }
  }
  return false;
}

[[noreturn]] void Refuse(const std::string& why) {
  std::fprintf(stderr, "netlab: %s; not running outside a lab\n", why.c_str());
  std::exit(125);
}

}  // namespace

bool InsideLab() {
  const char* flag = std::getenv("NETLAB");
  if (flag == nullptr || std::string_view(flag) != "1") {
    return false;
  }
  const std::set<std::string> addresses = LocalIPv4Addresses();
  return addresses.count(kPc192) != 0 && addresses.count(kPc2) != 0 && addresses.count(kPc10) != 0;
}

pid_t NodePid() {
  const char* pid = std::getenv("NETLAB_NODE_PID");
  if (pid == nullptr || !InsideLab()) {
    throw std::runtime_error("not inside a network lab (see tools/netlab)");
  }
  return static_cast<pid_t>(std::stol(pid));
}

const char* NetlabScript() {
  return NETLAB_SCRIPT;
}

void EnterLab(int argc, char** argv) {
  if (ListsTests(argc, argv) || InsideLab()) {
    return;
  }
  // Inside a lab that lacks its addresses, re-executing would nest labs without end.
  if (std::getenv("NETLAB") != nullptr) {
    Refuse("NETLAB is set but this namespace lacks the lab's addresses");
  }
  std::vector<char> self(4096);
  const ssize_t length = readlink("/proc/self/exe", self.data(), self.size() - 1);
  if (length <= 0) {
    Refuse("cannot find this program's path");
  }
  std::string bash = "/bin/bash", run = "run", separator = "--";
  std::vector<char*> arguments{bash.data(), const_cast<char*>(NETLAB_SCRIPT), run.data(),
                               separator.data(), self.data()};
  arguments.insert(arguments.end(), argv + 1, argv + argc);
  arguments.push_back(nullptr);
  execv(bash.c_str(), arguments.data());
  Refuse("cannot start " + std::string(NETLAB_SCRIPT));
}

}  // namespace netlab
