#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "files/Failure.h"

namespace files {

// Writes `contents` to `path` whole or not at all: the file named, or the one a symbolic
// link there points to, holds either its old contents or exactly `contents`, also when the
// disk is full or the machine stops. A new file gets the usual 0666 & ~umask; a file that
// is replaced keeps its permission bits. Returns why it failed (the file is then as it
// was, and nothing is left beside it), or nothing once the new contents are on the disk.
// Only a regular file is replaced: a directory, FIFO, device or socket there is refused.
std::optional<Failure> WriteWholeFile(const std::string& path, std::string_view contents);

}  // namespace files
