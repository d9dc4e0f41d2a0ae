#include "files/Descriptor.h"

#include <unistd.h>

namespace files {

Descriptor::~Descriptor() {
  close();
}

int Descriptor::close() {
  if (fd_ < 0) return 0;
  // Never retried, not even after EINTR: on Linux the descriptor is gone either way, and
  // a second close could close one that another thread has just opened.
  const int result = ::close(fd_);
  fd_ = -1;
  return result;
}

}  // namespace files
