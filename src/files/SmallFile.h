#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "files/Failure.h"

namespace files {

// The most a small file may hold. The files this program reads whole are settings
// profiles of a few KB; 1 MiB is far beyond any of them and still read in an instant.
inline constexpr std::size_t kSmallFileLimit = std::size_t{1} << 20;

struct SmallFile {
  std::optional<std::string> contents;
  Failure failure;  // when there are no contents
};

// The whole contents of the regular file `path` (a symbolic link is followed), of at most
// kSmallFileLimit bytes. Anything else is refused at once and never waited for: a FIFO, a
// device, a directory, a socket, a larger file, or one that yields more than the limit
// when read (it grew, or it is one of the kernel's files that show size 0).
SmallFile ReadSmallFile(const std::string& path);

}  // namespace files
