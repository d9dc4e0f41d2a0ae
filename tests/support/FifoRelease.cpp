#include "support/FifoRelease.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testing_support {

FifoRelease::FifoRelease(std::string path, std::chrono::milliseconds after)
    : writer_([path = std::move(path), after](const std::stop_token& stop) {
        const auto end = std::chrono::steady_clock::now() + after;
        while (!stop.stop_requested() && std::chrono::steady_clock::now() < end)
          std::this_thread::sleep_for(std::chrono::milliseconds(10));
        struct stat status {};
        if (stop.stop_requested() || lstat(path.c_str(), &status) != 0 || !S_ISFIFO(status.st_mode))
          return;
        // Without a reader waiting this fails (ENXIO) and does nothing.
        const int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) close(fd);
      }) {}

}  // namespace testing_support
