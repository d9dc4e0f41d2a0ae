#include "files/SmallTmpfs.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "files/PrivateMounts.h"

namespace files_test {
namespace {

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + ": " + std::strerror(errno));
}

}  // namespace

SmallTmpfs::SmallTmpfs(std::size_t bytes) {
  if (!InPrivateMounts())
    throw std::runtime_error("SmallTmpfs outside a private mount namespace (PrivateMounts.h)");
  std::string folder = "/tmp/small-tmpfs-XXXXXX";
  if (mkdtemp(folder.data()) == nullptr) Fail("mkdtemp");
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
  if (mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
    const int error = errno;
    rmdir(folder.c_str());
    errno = error;
    Fail("mount tmpfs on " + folder);
  }
  folder_ = folder;
}

SmallTmpfs::~SmallTmpfs() {
  umount2(folder_.c_str(), MNT_DETACH);
  rmdir(folder_.c_str());
}

void SmallTmpfs::fill(std::size_t room) {
  const int fd = open(path("filler").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) Fail("create filler");
  const std::string page(kPage, 'F');
  off_t size = 0;
  ssize_t written = 0;
  while ((written = write(fd, page.data(), page.size())) > 0)
    size += written;
  if (written < 0 && errno != ENOSPC) Fail("fill");
  // Full to the last page; giving pages back leaves exactly that room.
  if (ftruncate(fd, size - static_cast<off_t>(room)) != 0) Fail("make room");
  close(fd);
}

std::set<std::string> SmallTmpfs::names() const {
  std::set<std::string> names;
  DIR* folder = opendir(folder_.c_str());
  if (folder == nullptr) Fail("opendir");
  while (const dirent* entry = readdir(folder)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace(name);
  }
  closedir(folder);
  return names;
}

}  // namespace files_test
