// Where there is no display (an SSH session, a server), the program says so in one line
// and ends with an error, instead of the toolkit's abort; --help and --version still work.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <string>
#include <vector>

#include "app/DisplayCheck.h"

namespace {

struct DisplayCase {
  const char* what;
  app::DisplaySetting setting;
  bool missing;
};

TEST(DisplayCheck, NamesAMissingDisplayUnlessOneOrAPlatformIsGiven) {
  const DisplayCase cases[] = {
      {"nothing set", {"", "", "", {}}, true},
      {"only --demo", {"", "", "", {"--demo"}}, true},
      {"X display", {":0", "", "", {}}, false},
      {"Wayland", {"", "wayland-0", "", {}}, false},
      {"platform in the environment", {"", "", "offscreen", {}}, false},
      {"platform on the command line", {"", "", "", {"-platform", "offscreen"}}, false},
  };
  for (const DisplayCase& row : cases) {
    EXPECT_EQ(app::MissingDisplay(row.setting).has_value(), row.missing) << row.what;
  }
  EXPECT_TRUE(app::AsksOnlyForText({"--version"}));
  EXPECT_TRUE(app::AsksOnlyForText({"--demo", "-h"}));
  EXPECT_FALSE(app::AsksOnlyForText({"--demo"}));
}

// The real program, started with an environment that names no display.
struct ProgramRun {
  int status;
  std::string output;  // standard output and error
};

ProgramRun RunWithoutDisplay(const std::vector<std::string>& arguments) {
  int pipe[2];
  EXPECT_EQ(::pipe(pipe), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);
  std::vector<std::string> command{ARTNET_SETUP_PATH};
  command.insert(command.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& part : command)
    argv.push_back(part.data());
  argv.push_back(nullptr);
  std::string path = "PATH=/usr/bin:/bin";
  char* envp[] = {path.data(), nullptr};
  pid_t pid = 0;
  const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp);
  posix_spawn_file_actions_destroy(&actions);
  close(pipe[1]);
  ProgramRun run{-1, {}};
  if (error == 0) {
    std::array<char, 4096> buffer{};
    for (ssize_t length; (length = read(pipe[0], buffer.data(), buffer.size())) > 0;)
      run.output.append(buffer.data(), static_cast<std::size_t>(length));
    int status = 0;
    waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  close(pipe[0]);
  return run;
}

TEST(DisplayCheck, TheProgramSaysItInOneLineAndEndsWithAnError) {
  const ProgramRun run = RunWithoutDisplay({});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.output,
            "artnet-setup: no graphical display here (DISPLAY and WAYLAND_DISPLAY are not set); "
            "start it from a desktop session, or log in with ssh -X\n");

  const ProgramRun version = RunWithoutDisplay({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_NE(version.output.find("1."), std::string::npos) << version.output;
  const ProgramRun help = RunWithoutDisplay({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.output.find("--demo"), std::string::npos) << help.output;
  EXPECT_NE(help.output.find("--lang"), std::string::npos) << help.output;
}

}  // namespace
