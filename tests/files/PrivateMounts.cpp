#include "files/PrivateMounts.h"

#include <spawn.h>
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

// Set for the re-executed program: the mount namespace it was started from.
constexpr char kStartedFrom[] = "FILES_TEST_MOUNTS_FROM";

std::string Link(const char* path) {
  std::vector<char> target(4096);
  const ssize_t length = readlink(path, target.data(), target.size() - 1);
  return length > 0 ? std::string(target.data(), static_cast<std::size_t>(length)) : std::string();
}

// "mnt:[4026531841]": one text per mount namespace.
std::string MountNamespace() {
  return Link("/proc/self/ns/mnt");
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
  const std::string now = MountNamespace();
  return startedFrom != nullptr && !now.empty() && now != startedFrom;
}

void EnterPrivateMounts(int argc, char** argv) {
  if (ListsTests(argc, argv) || InPrivateMounts()) return;
  // Started again and still in the old namespace: re-executing would never end.
  if (std::getenv(kStartedFrom) != nullptr)
    Refuse(std::string(kStartedFrom) + " is set but the mount namespace is the same");
  const std::string self = Link("/proc/self/exe");
  const std::string from = MountNamespace();
  if (self.empty() || from.empty()) Refuse("cannot read /proc/self");
  std::vector<std::string> command = UnshareCommand();
  // unshare's own failure and the tests' would look alike after the re-execution.
  std::vector<std::string> probe = command;
  probe.emplace_back("true");
  if (!Succeeds(probe)) Refuse("unshare cannot make a mount namespace here");

  setenv(kStartedFrom, from.c_str(), 1);
  command.push_back(self);
  command.insert(command.end(), argv + 1, argv + argc);
  const std::vector<char*> arguments = Arguments(command);
  execvp(arguments[0], arguments.data());
  Refuse("cannot start unshare");
}

}  // namespace files_test
