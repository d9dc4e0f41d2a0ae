#include "support/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string_view>

extern char** environ;

namespace testing_support {

using Clock = std::chrono::steady_clock;

std::chrono::milliseconds TimeLeft(Clock::time_point end) {
  return std::max(std::chrono::milliseconds(0),
                  std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()));
}

ChildProcess::ChildProcess(std::vector<std::string> command) {
  int out[2], err[2];
  if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
    throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  std::vector<char*> argv;
  for (std::string& part : command)
    argv.push_back(part.data());
  argv.push_back(nullptr);
  const int error = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  close(err[1]);
  out_ = out[0];
  err_ = err[0];
  if (error != 0) {
    close(out_);
    close(err_);
    throw std::runtime_error("cannot start " + command.front() + ": " + std::strerror(error));
  }
}

ChildProcess::~ChildProcess() {
  if (!status_ && pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (out_ >= 0) close(out_);
  if (err_ >= 0) close(err_);
}

void ChildProcess::read(std::chrono::milliseconds timeout) {
  pollfd pipes[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
  if (poll(pipes, 2, static_cast<int>(timeout.count())) <= 0) return;
  char buffer[4096];
  for (pollfd& pipe : pipes) {
    if (pipe.fd < 0 || pipe.revents == 0) continue;
    int& fd = pipe.fd == out_ ? out_ : err_;
    const ssize_t length = ::read(fd, buffer, sizeof buffer);
    if (length <= 0) {
      // The program has closed its side: it ended.
      close(fd);
      fd = -1;
      continue;
    }
    const std::string_view text(buffer, static_cast<std::size_t>(length));
    if (&fd == &err_) {
      errors_ += text;
      continue;
    }
    partialLine_ += text;
    for (std::size_t end; (end = partialLine_.find('\n')) != std::string::npos;) {
      lines_.push_back(partialLine_.substr(0, end));
      partialLine_.erase(0, end + 1);
    }
  }
}

void ChildProcess::signal(int number) {
  if (!status_ && pid_ > 0) kill(pid_, number);
}

std::optional<int> ChildProcess::waitForExit(std::chrono::milliseconds timeout) {
  const auto end = Clock::now() + timeout;
  while (!outputClosed() && Clock::now() < end)
    read(TimeLeft(end));
  if (status_) return status_;
  int status = 0;
  pid_t waited;
  while ((waited = waitpid(pid_, &status, WNOHANG)) == 0) {
    if (Clock::now() >= end) return std::nullopt;
    usleep(1000);
  }
  if (waited < 0) {
    pid_ = -1;
    return std::nullopt;
  }
  status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return status_;
}

}  // namespace testing_support
