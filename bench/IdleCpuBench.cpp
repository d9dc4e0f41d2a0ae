// CPU the program takes while nobody works it and no controller answers: first with its
// windows idle, then with the fader console and the input monitor open (their timers
// running: 40 console frames a second, the monitor's refresh). The whole program
// (app::SetupProgram, as artnet-setup builds it) runs in this process on the offscreen
// platform; the two windows are opened by clicking the main window's buttons, as the
// operator would, and the process measures its own CPU time (all threads, user and
// system) over a window of wall time.
//
// Run it in a private network namespace (scripts/in-private-netns.sh): the program binds
// port 6454 and polls by broadcast.
//
// --cpu_window_seconds=N sets the measured window (10 s unless told).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "ProgramWindows.h"
#include "RunBenchmarks.h"
#include "app/SetupProgram.h"

namespace {

double g_windowSeconds = 10.0;

// Start-up work (building the windows, the first paint, the first poll) is no part of idling.
constexpr std::chrono::milliseconds kSettle{2000};

double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

bool Click(const char* windowName, const char* buttonName) {
  QWidget* window = TopLevel(windowName);
  if (window == nullptr) return false;
  auto* button = window->findChild<QPushButton*>(QString::fromLatin1(buttonName));
  if (button == nullptr) return false;
  button->click();
  return true;
}

bool Visible(const char* windowName) {
  const QWidget* window = TopLevel(windowName);
  return window != nullptr && window->isVisible();
}

void MeasureCpu(benchmark::State& state, bool consoleAndMonitorOpen) {
  for (auto _ : state) {
    app::SetupProgram program;
    program.start();
    RunEventsFor(kSettle);
    if (consoleAndMonitorOpen) {
      if (!Click("TForm1", "SpeedBut_Scr") || !Click("TForm1", "DispIN")) {
        state.SkipWithError("the console or monitor button was not found");
        break;
      }
      RunEventsFor(kSettle);
      if (!Visible("TForm3") || !Visible("TForm2")) {
        state.SkipWithError("the console or the monitor did not open");
        break;
      }
    }
    const double cpuBefore = ProcessCpuSeconds();
    const auto wallBefore = std::chrono::steady_clock::now();
    RunEventsFor(std::chrono::milliseconds(static_cast<long long>(g_windowSeconds * 1000)));
    const double cpu = ProcessCpuSeconds() - cpuBefore;
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
    state.SetIterationTime(wall);
    state.counters["cpu_seconds"] = cpu;
    state.counters["cpu_percent"] = 100.0 * cpu / wall;
  }
}
BENCHMARK_CAPTURE(MeasureCpu, windows_idle, false)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MeasureCpu, console_and_monitor_open, true)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Takes this program's own option out of the arguments before the library reads them.
void TakeWindowOption(int& argc, char** argv) {
  constexpr const char* kOption = "--cpu_window_seconds=";
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], kOption, std::strlen(kOption)) == 0) {
      g_windowSeconds = std::atof(argv[i] + std::strlen(kOption));
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
}

}  // namespace

int main(int argc, char** argv) {
  TakeWindowOption(argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  return RunBenchmarks<QApplication>(argc, argv);
}
