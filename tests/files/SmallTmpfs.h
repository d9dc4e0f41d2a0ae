#pragma once

#include <cstddef>
#include <set>
#include <string>

namespace files_test {

// A tmpfs of a few pages on a folder made for it, to be filled up; taken down when it
// goes. Only inside a private mount namespace (PrivateMounts.h): it throws
// std::runtime_error anywhere else, or when the mount fails.
class SmallTmpfs {
 public:
  static constexpr std::size_t kPage = 4096;

  explicit SmallTmpfs(std::size_t bytes);
  ~SmallTmpfs();
  SmallTmpfs(const SmallTmpfs&) = delete;
  SmallTmpfs& operator=(const SmallTmpfs&) = delete;

  std::string path(const std::string& name) const { return folder_ + "/" + name; }
  // Fills the file system with a file of its own until only `room` bytes are free (whole
  // pages: tmpfs counts no less).
  void fill(std::size_t room);
  // The names in its top folder.
  std::set<std::string> names() const;

 private:
  std::string folder_;
};

}  // namespace files_test
