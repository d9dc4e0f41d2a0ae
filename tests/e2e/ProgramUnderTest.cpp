#include "ProgramUnderTest.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace e2e {

ProgramUnderTest::ProgramUnderTest(const std::string& path) {
  std::vector<std::string> environment{"QT_QPA_PLATFORM=offscreen"};
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (std::strncmp(*entry, "QT_QPA_PLATFORM=", 16) != 0) environment.emplace_back(*entry);
  }
  std::vector<char*> envp;
  for (std::string& entry : environment)
    envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::string program = path;
  char* argv[] = {program.data(), nullptr};
  const int error = posix_spawn(&pid_, program.c_str(), nullptr, nullptr, argv, envp.data());
  if (error != 0) throw std::runtime_error("cannot start " + path + ": " + std::strerror(error));
}

ProgramUnderTest::~ProgramUnderTest() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
}

bool ProgramUnderTest::running() {
  int status = 0;
  return waitpid(pid_, &status, WNOHANG) == 0;
}

}  // namespace e2e
