// Reading a settings file the operator chose: only a small regular file is read, and
// anything else is refused at once with what it is.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "files/SmallFile.h"
#include "support/ChildProcess.h"
#include "support/FifoRelease.h"

namespace files {

void PrintTo(const Failure& failure, std::ostream* out) {
  *out << "{problem " << static_cast<int>(failure.problem) << ", error " << failure.error << " \""
       << failure.reason << "\", size " << failure.size << "}";
}

}  // namespace files

namespace {

using files::Failure;
using files::kSmallFileLimit;
using files::Problem;
using files::ReadSmallFile;
using namespace std::chrono_literals;

// A file accepted holds this; one refused, nothing and why.
struct Expected {
  std::optional<std::string> contents;
  Failure failure;
};

Expected Accepted(std::string contents) {
  return {std::move(contents), {}};
}

Expected Refused(Problem problem, std::uint64_t size = 0) {
  return {std::nullopt, files::Refusal(problem, size)};
}

// A folder of its own for each case, and what else a case needs while it is read.
struct Scene {
  Scene() {
    std::string name = testing::TempDir() + "small-file-XXXXXX";
    EXPECT_NE(mkdtemp(name.data()), nullptr);
    folder = name;
  }
  ~Scene() { std::filesystem::remove_all(folder); }
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  std::string path(const std::string& name) const { return folder + "/" + name; }
  std::string write(const std::string& name, const std::string& contents) const {
    std::ofstream(path(name), std::ios::binary) << contents;
    return path(name);
  }

  std::string folder;
  // A program whose command line is far beyond the limit, for as long as the case runs.
  std::optional<testing_support::ChildProcess> child;
};

// The contents: what the name gives, every byte told apart.
std::string Pattern(std::size_t size) {
  std::string text(size, '\0');
  for (std::size_t i = 0; i < size; ++i)
    text[i] = static_cast<char>(i * 7 % 251);
  return text;
}

struct ReadCase {
  const char* name;
  // Makes what is to be read; the name to read and what reading it gives.
  std::pair<std::string, Expected> (*make)(Scene& scene);
};

void PrintTo(const ReadCase& tested, std::ostream* out) {
  *out << tested.name;
}

class SmallFileRead : public testing::TestWithParam<ReadCase> {
 protected:
  Scene scene;
};

TEST_P(SmallFileRead, ReadsOnlyASmallRegularFileAndNeverWaits) {
  const auto [path, expected] = GetParam().make(scene);
  const auto start = std::chrono::steady_clock::now();
  // A reader that waits for a FIFO's writer is let go after 3 s, to fail on the time.
  const files::SmallFile read = [&path] {
    const testing_support::FifoRelease release(path, 3s);
    return ReadSmallFile(path);
  }();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
  EXPECT_EQ(read.contents, expected.contents);
  if (!expected.contents) {
    EXPECT_EQ(read.failure, expected.failure);
  }
}

const ReadCase kCases[] = {
    {"AFifoNobodyWritesTo",
     [](Scene& scene) {
       EXPECT_EQ(mkfifo(scene.path("fifo").c_str(), 0600), 0);
       return std::pair{scene.path("fifo"), Refused(Problem::Fifo)};
     }},
    {"DevZero",
     [](Scene&) {
       return std::pair{std::string("/dev/zero"), Refused(Problem::Device)};
     }},
    {"ADirectory",
     [](Scene& scene) {
       return std::pair{scene.folder, Refused(Problem::Directory)};
     }},
    {"ASocket",
     [](Scene& scene) {
       const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
       sockaddr_un address{};
       address.sun_family = AF_UNIX;
       scene.path("socket").copy(address.sun_path, sizeof address.sun_path - 1);
       EXPECT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
       close(fd);
       return std::pair{scene.path("socket"), Refused(Problem::Socket)};
     }},
    {"TwoMebibytes",
     [](Scene& scene) {
       return std::pair{scene.write("big.json", Pattern(2 * kSmallFileLimit)),
                        Refused(Problem::TooLarge, 2 * kSmallFileLimit)};
     }},
    // The kernel's files show size 0 whatever they hold: here the command line of a shell
    // that stops itself, with nine arguments of 128 KiB (the most one may have).
    {"AKernelFileBeyondTheLimitThatShowsSizeZero",
     [](Scene& scene) {
       std::vector<std::string> command{"sh", "-c", "kill -STOP $$", "sh"};
       command.insert(command.end(), 9, std::string(128 * 1024 - 1, 'x'));
       scene.child.emplace(command);
       // Once it has stopped, its command line is in place: just after the exec it is not.
       int status = 0;
       EXPECT_EQ(waitpid(scene.child->pid(), &status, WUNTRACED), scene.child->pid());
       EXPECT_TRUE(WIFSTOPPED(status));
       return std::pair{"/proc/" + std::to_string(scene.child->pid()) + "/cmdline",
                        Refused(Problem::Grew)};
     }},
    {"AMissingFile",
     [](Scene& scene) {
       return std::pair{scene.path("missing.json"),
                        Expected{std::nullopt,
                                 Failure{Problem::System, ENOENT, "No such file or directory", 0}}};
     }},
    {"OneMebibyte",
     [](Scene& scene) {
       return std::pair{scene.write("limit.json", Pattern(kSmallFileLimit)),
                        Accepted(Pattern(kSmallFileLimit))};
     }},
    {"ALinkToAGoodFile",
     [](Scene& scene) {
       scene.write("profile.json", R"({"format": "artnet-setup profile"})");
       EXPECT_EQ(symlink("profile.json", scene.path("link.json").c_str()), 0);
       return std::pair{scene.path("link.json"), Accepted(R"({"format": "artnet-setup profile"})")};
     }},
};

INSTANTIATE_TEST_SUITE_P(Reading, SmallFileRead, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ReadCase>& tested) {
                           return std::string(tested.param.name);
                         });

}  // namespace
