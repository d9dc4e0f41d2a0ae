#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>

namespace files {

// Why a file was not read or written.
enum class Problem {
  System,     // a call failed: `error` and `reason` say why
  Directory,  // the name is not a file but a directory,
  Fifo,       // a FIFO,
  Device,     // a character or block device,
  Socket,     // or a socket
  TooLarge,   // larger than a reader takes: `size` is its size
  Grew,       // its size was within the limit, but more than the limit came when read
};

struct Failure {
  Problem problem = Problem::System;
  int error = 0;           // errno, for Problem::System
  std::string reason;      // the system's text for `error`, for Problem::System
  std::uint64_t size = 0;  // for Problem::TooLarge
  bool operator==(const Failure&) const = default;
};

// The failure of a call that set errno to `error`, with the system's text for it.
Failure SystemFailure(int error);

// A name refused for what it is (any problem but System); `size` for Problem::TooLarge.
Failure Refusal(Problem problem, std::uint64_t size = 0);

// What a name of type `mode` (st_mode) is when it is not a regular file; nothing for one.
std::optional<Problem> NotARegularFile(mode_t mode);

}  // namespace files
