#include "files/Failure.h"

#include <sys/stat.h>

#include <cstring>

namespace files {

Failure SystemFailure(int error) {
  char text[256];
  // The GNU strerror_r: it returns the text, which may or may not be in `text`.
  return {Problem::System, error, strerror_r(error, text, sizeof text), 0};
}

Failure Refusal(Problem problem, std::uint64_t size) {
  return {problem, 0, {}, size};
}

std::optional<Problem> NotARegularFile(mode_t mode) {
  if (S_ISREG(mode)) return std::nullopt;
  if (S_ISDIR(mode)) return Problem::Directory;
  if (S_ISFIFO(mode)) return Problem::Fifo;
  if (S_ISSOCK(mode)) return Problem::Socket;
  // Character and block devices: nothing else is left once a name has been followed to
  // what it names.
  return Problem::Device;
}

}  // namespace files
