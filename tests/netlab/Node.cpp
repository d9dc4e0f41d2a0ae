#include "netlab/Node.h"

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

#include "netlab/Lab.h"

namespace netlab {
namespace {

int OpenNamespace(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    throw std::system_error(errno, std::generic_category(), "open " + path);
  }
  return fd;
}

}  // namespace

NodeNamespace::NodeNamespace() : home_(OpenNamespace("/proc/thread-self/ns/net")) {
  try {
    const int node = OpenNamespace("/proc/" + std::to_string(NodePid()) + "/ns/net");
    const int result = setns(node, CLONE_NEWNET);
    const int error = errno;
    close(node);
    if (result != 0) {
      throw std::system_error(error, std::generic_category(), "setns into the node namespace");
    }
  } catch (...) {
    close(home_);
    throw;
  }
}

NodeNamespace::~NodeNamespace() {
  if (setns(home_, CLONE_NEWNET) != 0) {
    std::perror("netlab: cannot return to the pc namespace");
    std::abort();
  }
  close(home_);
}

}  // namespace netlab
