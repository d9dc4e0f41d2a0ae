#include "ProgramUnderTest.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

extern char** environ;

namespace e2e {

namespace {

bool Replaced(const char* entry) {
  return std::strncmp(entry, "QT_QPA_PLATFORM=", 16) == 0 ||
         std::strncmp(entry, "XDG_CONFIG_HOME=", 16) == 0;
}

}  // namespace

ProgramUnderTest::ProgramUnderTest(const std::string& path) {
  // Settings of its own, never the person's: what an earlier run remembered (a language,
  // an adapter) must not steer this one.
  char folder[] = "/tmp/artnet-setup-settings-XXXXXX";
  if (mkdtemp(folder) == nullptr)
    throw std::runtime_error(std::string("no settings folder: ") + std::strerror(errno));
  settings_ = folder;
  std::vector<std::string> environment{"QT_QPA_PLATFORM=offscreen", "XDG_CONFIG_HOME=" + settings_};
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (!Replaced(*entry)) environment.emplace_back(*entry);
  }
  std::vector<char*> envp;
  for (std::string& entry : environment)
    envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::string program = path;
  char* argv[] = {program.data(), nullptr};
  const int error = posix_spawn(&pid_, program.c_str(), nullptr, nullptr, argv, envp.data());
  if (error != 0) {
    std::error_code ignored;
    std::filesystem::remove_all(settings_, ignored);
    throw std::runtime_error("cannot start " + path + ": " + std::strerror(error));
  }
}

ProgramUnderTest::~ProgramUnderTest() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  std::error_code ignored;
  std::filesystem::remove_all(settings_, ignored);
}

bool ProgramUnderTest::running() {
  int status = 0;
  return waitpid(pid_, &status, WNOHANG) == 0;
}

}  // namespace e2e
