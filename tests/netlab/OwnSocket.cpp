#include "netlab/OwnSocket.h"

#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdlib>

namespace netlab {

int OwnUdpSocketBoundTo(int port) {
  DIR* fds = opendir("/proc/self/fd");
  if (fds == nullptr) return -1;
  int found = -1;
  while (const dirent* entry = readdir(fds)) {
    const int fd = std::atoi(entry->d_name);
    if (fd <= 2) continue;
    sockaddr_in local{};
    socklen_t length = sizeof local;
    int type = 0;
    socklen_t typeLength = sizeof type;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) == 0 &&
        local.sin_family == AF_INET && ntohs(local.sin_port) == port &&
        getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &typeLength) == 0 && type == SOCK_DGRAM) {
      found = fd;
      break;
    }
  }
  closedir(fds);
  return found;
}

bool LimitReceiveBuffer(int fd, int rmemMax) {
  return fd >= 0 && setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &rmemMax, sizeof rmemMax) == 0;
}

}  // namespace netlab
