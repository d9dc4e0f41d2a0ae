#pragma once

// A 512-byte copy, the size of one universe's levels: the yardstick each benchmark
// program measures in its own run, so that its figures can be read as ratios.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstring>

namespace {

void BM_Memcpy512(benchmark::State& state) {
  std::array<std::uint8_t, 512> from{};
  std::array<std::uint8_t, 512> to{};
  for (auto _ : state) {
    benchmark::DoNotOptimize(from.data());
    std::memcpy(to.data(), from.data(), from.size());
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(from.size()));
}
BENCHMARK(BM_Memcpy512);

}  // namespace
