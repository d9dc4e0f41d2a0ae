// Saving on a disk that fills up: the failure is reported with the system's reason, the
// old file stays as it was and nothing is left beside it. Each test mounts a small tmpfs
// of its own, in the program's private mount namespace.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "files/SmallTmpfs.h"
#include "files/WholeFile.h"

namespace {

using files::WriteWholeFile;
using files_test::SmallTmpfs;

constexpr std::size_t kDiskBytes = 16 * SmallTmpfs::kPage;

std::string Contents(std::size_t size, char fill) {
  std::string text;
  for (std::size_t i = 0; i < size; ++i)
    text += static_cast<char>(i % 61 == 60 ? '\n' : fill + static_cast<char>(i % 7));
  return text;
}

std::string ReadAll(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file.is_open()) << path;
  return {std::istreambuf_iterator<char>(file), {}};
}

void WriteOld(const std::string& path, const std::string& contents, mode_t mode) {
  std::ofstream(path, std::ios::binary) << contents;
  ASSERT_EQ(chmod(path.c_str(), mode), 0);
}

mode_t Mode(const std::string& path) {
  struct stat status {};
  EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
  return status.st_mode & 07777;
}

struct FullDiskCase {
  const char* name;
  std::size_t newBytes;
  std::size_t room;  // free on the disk when saving
};

void PrintTo(const FullDiskCase& tested, std::ostream* out) {
  *out << tested.name;
}

class FullDisk : public testing::TestWithParam<FullDiskCase> {};

TEST_P(FullDisk, ReportsTheReasonAndKeepsTheOldFile) {
  SmallTmpfs disk(kDiskBytes);
  const std::string path = disk.path("record.txt");
  const std::string old = Contents(3000, 'a');
  WriteOld(path, old, 0640);
  disk.fill(GetParam().room);

  const std::optional<files::Failure> failure =
      WriteWholeFile(path, Contents(GetParam().newBytes, 'A'));

  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->problem, files::Problem::System);
  EXPECT_EQ(failure->error, ENOSPC);
  EXPECT_EQ(failure->reason, "No space left on device");
  EXPECT_EQ(ReadAll(path), old);
  EXPECT_EQ(Mode(path), 0640u);
  EXPECT_EQ(disk.names(), (std::set<std::string>{"record.txt", "filler"}));
}

INSTANTIATE_TEST_SUITE_P(Saving, FullDisk,
                         testing::Values(FullDiskCase{"OneKilobyteOnAFullDisk", 1024, 0},
                                         FullDiskCase{"TwentyKilobytesOnAFullDisk", 20 * 1024, 0},
                                         FullDiskCase{"TwentyKilobytesWithRoomForEight", 20 * 1024,
                                                      8 * 1024}),
                         [](const testing::TestParamInfo<FullDiskCase>& tested) {
                           return std::string(tested.param.name);
                         });

// With room, the file holds exactly the new contents: a new file with the permissions any
// program gives it, a replaced one with its own, and one saved through a symbolic link
// where the link points.
TEST(WholeFile, WritesExactlyKeepingPermissionsAndLinks) {
  SmallTmpfs disk(kDiskBytes);
  const mode_t umaskBefore = umask(027);
  const std::string fresh = disk.path("new.json");
  const std::string replaced = disk.path("old.json");
  const std::string link = disk.path("link.json");
  const std::string pointedTo = disk.path("pointed-to.json");
  WriteOld(replaced, Contents(5000, 'a'), 0604);
  WriteOld(pointedTo, "{}", 0600);
  ASSERT_EQ(symlink("pointed-to.json", link.c_str()), 0);
  const std::string contents = Contents(9000, 'A');

  EXPECT_EQ(WriteWholeFile(fresh, contents), std::nullopt);
  EXPECT_EQ(WriteWholeFile(replaced, contents), std::nullopt);
  EXPECT_EQ(WriteWholeFile(link, contents), std::nullopt);
  umask(umaskBefore);

  EXPECT_EQ(ReadAll(fresh), contents);
  EXPECT_EQ(Mode(fresh), 0640u);
  EXPECT_EQ(ReadAll(replaced), contents);
  EXPECT_EQ(Mode(replaced), 0604u);
  EXPECT_EQ(ReadAll(pointedTo), contents);
  EXPECT_EQ(Mode(pointedTo), 0600u);
  struct stat linkStatus {};
  ASSERT_EQ(lstat(link.c_str(), &linkStatus), 0);
  EXPECT_TRUE(S_ISLNK(linkStatus.st_mode));
  EXPECT_EQ(disk.names(),
            (std::set<std::string>{"new.json", "old.json", "link.json", "pointed-to.json"}));
}

// A directory or a FIFO where the file should go is not replaced by one.
TEST(WholeFile, ReplacesOnlyARegularFile) {
  SmallTmpfs disk(kDiskBytes);
  const std::string folder = disk.path("folder");
  const std::string fifo = disk.path("fifo");
  ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);

  const std::optional<files::Failure> onFolder = WriteWholeFile(folder, "x");
  const std::optional<files::Failure> onFifo = WriteWholeFile(fifo, "x");

  ASSERT_TRUE(onFolder && onFifo);
  EXPECT_EQ(onFolder->problem, files::Problem::Directory);
  EXPECT_EQ(onFifo->problem, files::Problem::Fifo);
  struct stat status {};
  ASSERT_EQ(lstat(fifo.c_str(), &status), 0);
  EXPECT_TRUE(S_ISFIFO(status.st_mode));
  EXPECT_EQ(disk.names(), (std::set<std::string>{"folder", "fifo"}));
}

}  // namespace
