#pragma once

#include <benchmark/benchmark.h>

// Runs the benchmarks the command line asks for inside an application object: a
// QCoreApplication for what watches a socket through Qt's event loop, a QApplication for
// widgets. Returns main()'s exit status.
template <typename Application>
int RunBenchmarks(int argc, char** argv) {
  Application application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
