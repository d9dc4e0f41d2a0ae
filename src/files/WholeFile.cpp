#include "files/WholeFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

#include "files/Descriptor.h"

namespace files {
namespace {

// A program that gives up after this many names already taken has met something odd.
constexpr int kNameAttempts = 100;

std::atomic<unsigned> temporaryCount{0};

// The file the name stands for: a symbolic link is followed, so that saving through a
// link updates the file it points to rather than putting a file in the link's place. A
// name that does not exist yet stands for itself.
std::optional<std::string> Resolved(const std::string& path, int& error) {
  const std::unique_ptr<char, decltype(&std::free)> real(realpath(path.c_str(), nullptr),
                                                         &std::free);
  if (real) return std::string(real.get());
  error = errno;
  if (error == ENOENT) return path;
  return std::nullopt;
}

// The folder and the name in it.
struct Place {
  std::string folder;
  std::string name;
};

Place PlaceOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {".", path};
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// The new contents, beside the file they replace: removed when it goes, unless it has
// taken the file's place.
class TemporaryFile {
 public:
  explicit TemporaryFile(int folder) : folder_(folder) {}
  ~TemporaryFile() {
    if (!name_.empty()) unlinkat(folder_, name_.c_str(), 0);
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // Creates it under a name no other file has; -1 with errno set when it cannot.
  int create(mode_t mode) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
      std::string name = ".artnet-setup-" + std::to_string(getpid()) + "-" +
                         std::to_string(temporaryCount++) + ".tmp";
      const int fd = openat(folder_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
      if (fd >= 0) {
        name_ = std::move(name);
        return fd;
      }
      if (errno != EEXIST) return -1;
    }
    return -1;
  }
  int renameTo(const std::string& name) {
    if (renameat(folder_, name_.c_str(), folder_, name.c_str()) != 0) return -1;
    name_.clear();
    return 0;
  }

 private:
  int folder_;
  std::string name_;
};

// Writes all of `contents`, through short writes and interruptions; -1 with errno set
// when the system refuses.
int WriteAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written =
        write(fd, contents.data(), std::min<std::size_t>(contents.size(), SSIZE_MAX));
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return -1;
    // A regular file takes at least one byte or says why not; a write that takes nothing
    // without a reason would otherwise loop for ever.
    if (written == 0) {
      errno = EIO;
      return -1;
    }
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// The permission bits the new file is to have, or what stands in the way of replacing.
struct Existing {
  std::optional<mode_t> mode;
  std::optional<Failure> failure;
};

Existing ExistingFile(int folder, const std::string& name) {
  struct stat status {};
  if (fstatat(folder, name.c_str(), &status, 0) != 0)
    return errno == ENOENT ? Existing{} : Existing{std::nullopt, SystemFailure(errno)};
  if (const std::optional<Problem> problem = NotARegularFile(status.st_mode))
    return {std::nullopt, Refusal(*problem)};
  return {status.st_mode & 0777, std::nullopt};
}

// Gives the new file the permission bits of the one it replaces. Only when they differ
// from what it was created with: some file systems (FAT on a memory stick) refuse any
// change of mode, and they give every file the same one anyway.
int KeepMode(int fd, mode_t mode) {
  struct stat created {};
  if (fstat(fd, &created) != 0) return -1;
  if ((created.st_mode & 0777) == mode) return 0;
  return fchmod(fd, mode);
}

}  // namespace

std::optional<Failure> WriteWholeFile(const std::string& path, std::string_view contents) {
  int error = 0;
  const std::optional<std::string> target = Resolved(path, error);
  if (!target) return SystemFailure(error);
  const Place place = PlaceOf(*target);
  if (place.name.empty()) return SystemFailure(EISDIR);

  Descriptor folder(open(place.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder) return SystemFailure(errno);
  const Existing existing = ExistingFile(folder.get(), place.name);
  if (existing.failure) return existing.failure;

  TemporaryFile temporary(folder.get());
  // A new file: 0666, less the umask, as any program creates one.
  Descriptor file(temporary.create(0666));
  if (!file) return SystemFailure(errno);
  if (existing.mode && KeepMode(file.get(), *existing.mode) != 0) return SystemFailure(errno);
  // Each step is checked: a full disk shows in the write, the flush or the close.
  if (WriteAll(file.get(), contents) != 0 || fsync(file.get()) != 0 || file.close() != 0)
    return SystemFailure(errno);
  if (temporary.renameTo(place.name) != 0) return SystemFailure(errno);
  // The new name itself is on the disk only once the folder is. A file system that
  // cannot flush a folder (EINVAL) keeps it as well as it can.
  if (fsync(folder.get()) != 0 && errno != EINVAL) return SystemFailure(errno);
  return std::nullopt;
}

}  // namespace files
