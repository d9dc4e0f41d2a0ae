#include "files/PrivateMounts.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace files_test {
namespace {

// Set for the re-executed program: a descriptor, left open across the execs, of the
// mount namespace it was started from. A descriptor, not a name: a variable set by
// mistake cannot pass for one.
constexpr char kStartedFrom[] = "FILES_TEST_MOUNTS_FROM";
constexpr char kMountNamespace[] = "/proc/self/ns/mnt";

std::string SelfPath() {
  std::vector<char> target(4096);
  const ssize_t length = readlink("/proc/self/exe", target.data(), target.size() - 1);
  return length > 0 ? std::string(target.data(), static_cast<std::size_t>(length)) : std::string();
}

// Only the plain flag, as test discovery passes it: "--gtest_list_tests=0" runs the tests.
bool ListsTests(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]) == "--gtest_list_tests") return true;
  return false;
}

[[noreturn]] void Refuse(const std::string& why) {
  std::fprintf(stderr, "private mounts: %s; not running in this mount namespace\n", why.c_str());
  std::exit(125);
}

std::vector<std::string> UnshareCommand() {
  std::vector<std::string> command{"unshare"};
  if (geteuid() != 0) command.emplace_back("--map-root-user");
  command.insert(command.end(), {"--mount", "--propagation", "private", "--"});
  return command;
}

// The argument list of exec and posix_spawn, over `command`'s strings.
std::vector<char*> Arguments(std::vector<std::string>& command) {
  std::vector<char*> arguments;
  for (std::string& argument : command)
    arguments.push_back(argument.data());
  arguments.push_back(nullptr);
  return arguments;
}

// Runs `command` and waits for it: true when it exits with status 0.
bool Succeeds(std::vector<std::string> command) {
  const std::vector<char*> arguments = Arguments(command);
  pid_t child = 0;
  if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0)
    return false;
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool InPrivateMounts() {
  const char* startedFrom = std::getenv(kStartedFrom);
  struct stat from {};
  struct stat now {};
  // A namespace is a file of the kernel's namespace file system; its inode tells it apart.
  return startedFrom != nullptr && fstat(std::atoi(startedFrom), &from) == 0 &&
         stat(kMountNamespace, &now) == 0 && from.st_dev == now.st_dev && from.st_ino != now.st_ino;
}

void EnterPrivateMounts(int argc, char** argv) {
  if (ListsTests(argc, argv) || InPrivateMounts()) return;
  // Started again and still in the old namespace: re-executing would never end.
  if (std::getenv(kStartedFrom) != nullptr)
    Refuse(std::string(kStartedFrom) + " is set but this is not a mount namespace of its own");
  const std::string self = SelfPath();
  const int from = open(kMountNamespace, O_RDONLY);
  if (self.empty() || from < 0) Refuse("cannot read /proc/self");
  std::vector<std::string> command = UnshareCommand();
  // unshare's own failure and the tests' would look alike after the re-execution.
  std::vector<std::string> probe = command;
  probe.emplace_back("true");
  if (!Succeeds(probe)) Refuse("unshare cannot make a mount namespace here");

  setenv(kStartedFrom, std::to_string(from).c_str(), 1);
  command.push_back(self);
  command.insert(command.end(), argv + 1, argv + argc);
  const std::vector<char*> arguments = Arguments(command);
  execvp(arguments[0], arguments.data());
  Refuse("cannot start unshare");
}

}  // namespace files_test
