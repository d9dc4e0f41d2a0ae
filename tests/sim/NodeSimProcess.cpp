#include "NodeSimProcess.h"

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

#include "netlab/Lab.h"

extern char** environ;

namespace nodesim_testing {
namespace {

using Clock = std::chrono::steady_clock;

std::chrono::milliseconds Left(Clock::time_point end) {
  return std::max(std::chrono::milliseconds(0),
                  std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()));
}

}  // namespace

NodeSimProcess::NodeSimProcess(const std::vector<std::string>& arguments) {
  int out[2], err[2];
  if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
    throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);

  std::vector<std::string> command{"/bin/bash", netlab::NetlabScript(), "node",
                                   ARTNET_NODE_SIM_PATH};
  command.insert(command.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& part : command)
    argv.push_back(part.data());
  argv.push_back(nullptr);
  const int error = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  close(err[1]);
  out_ = out[0];
  err_ = err[0];
  if (error != 0) {
    close(out_);
    close(err_);
    throw std::runtime_error(std::string("cannot start artnet-node-sim: ") + std::strerror(error));
  }
}

NodeSimProcess::~NodeSimProcess() {
  if (!status_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (out_ >= 0) close(out_);
  if (err_ >= 0) close(err_);
}

void NodeSimProcess::read(std::chrono::milliseconds timeout) {
  pollfd pipes[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
  if (poll(pipes, 2, static_cast<int>(timeout.count())) <= 0) return;
  char buffer[4096];
  for (pollfd& pipe : pipes) {
    if (pipe.fd < 0 || pipe.revents == 0) continue;
    const ssize_t length = ::read(pipe.fd, buffer, sizeof buffer);
    if (length <= 0) {
      // The program has closed its side: it ended.
      close(pipe.fd);
      (pipe.fd == out_ ? out_ : err_) = -1;
      continue;
    }
    const std::string_view text(buffer, static_cast<std::size_t>(length));
    if (pipe.fd == err_) {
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

std::vector<std::string> NodeSimProcess::linesWith(std::string_view text) {
  read(std::chrono::milliseconds(0));
  std::vector<std::string> found;
  std::copy_if(lines_.begin(), lines_.end(), std::back_inserter(found),
               [&](const std::string& line) { return line.find(text) != std::string::npos; });
  return found;
}

bool NodeSimProcess::waitForLines(std::string_view text, std::size_t count,
                                  std::chrono::milliseconds timeout) {
  const auto end = Clock::now() + timeout;
  while (linesWith(text).size() < count) {
    if (Clock::now() >= end || (out_ < 0 && err_ < 0)) return false;
    read(Left(end));
  }
  return true;
}

void NodeSimProcess::signal(int number) {
  kill(pid_, number);
}

std::optional<int> NodeSimProcess::waitForExit(std::chrono::milliseconds timeout) {
  const auto end = Clock::now() + timeout;
  while ((out_ >= 0 || err_ >= 0) && Clock::now() < end)
    read(Left(end));
  if (status_) return status_;
  int status = 0;
  while (waitpid(pid_, &status, WNOHANG) == 0) {
    if (Clock::now() >= end) return std::nullopt;
    usleep(1000);
  }
  status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return status_;
}

}  // namespace nodesim_testing
