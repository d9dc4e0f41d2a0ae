#include "files/SmallFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "files/Descriptor.h"

namespace files {
namespace {

SmallFile NotRead(Failure failure) {
  return {std::nullopt, std::move(failure)};
}

// A socket cannot be opened at all (ENXIO, "No such device or address"); the operator is
// better told what the name is.
SmallFile OpenFailed(const std::string& path, int error) {
  struct stat status {};
  if (error == ENXIO && stat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode))
    return NotRead(Refusal(Problem::Socket));
  return NotRead(SystemFailure(error));
}

}  // namespace

SmallFile ReadSmallFile(const std::string& path) {
  // O_NONBLOCK: opening a FIFO waits for a writer without it. O_NOCTTY: a terminal chosen
  // by mistake does not become the program's.
  Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (!file) return OpenFailed(path, errno);
  // What was opened, not what the name meant a moment earlier.
  struct stat status {};
  if (fstat(file.get(), &status) != 0) return NotRead(SystemFailure(errno));
  if (const std::optional<Problem> problem = NotARegularFile(status.st_mode))
    return NotRead(Refusal(*problem));
  if (static_cast<std::uint64_t>(status.st_size) > kSmallFileLimit)
    return NotRead(Refusal(Problem::TooLarge, static_cast<std::uint64_t>(status.st_size)));

  // One byte beyond the limit is enough to know there is too much.
  std::string contents(kSmallFileLimit + 1, '\0');
  std::size_t length = 0;
  while (length < contents.size()) {
    const ssize_t got = read(file.get(), contents.data() + length, contents.size() - length);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return NotRead(SystemFailure(errno));
    if (got == 0) break;
    length += static_cast<std::size_t>(got);
  }
  if (length > kSmallFileLimit) return NotRead(Refusal(Problem::Grew));
  contents.resize(length);
  return {std::move(contents), {}};
}

}  // namespace files
