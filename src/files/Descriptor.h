#pragma once

namespace files {

// An open file descriptor, closed when it goes. -1 holds none.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor();
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  // Closes it now; the result of close(): 0, or -1 with errno set.
  int close();

 private:
  int fd_;
};

}  // namespace files
