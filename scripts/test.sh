#!/usr/bin/env bash
# Installs what is missing, builds the project twice (optimised, and with AddressSanitizer
# and UndefinedBehaviorSanitizer) and runs every test of both builds; then feeds the receive
# dispatcher arbitrary datagrams for a while (libFuzzer, with both sanitizers).
#
# The tests run inside a private network namespace: nothing they send can leave this
# machine. The tests that need a network build their own lab inside it (tools/netlab).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh test
jobs="$(nproc)"
for preset in default asan; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
done

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
for preset in default asan; do
  echo "== tests of the $preset build"
  scripts/in-private-netns.sh ctest --preset "$preset" -j "$jobs"
done

echo "== fuzzing the receive dispatcher"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
corpus="$(mktemp -d)"
trap 'rm -rf "$corpus"' EXIT
scripts/in-private-netns.sh build/fuzz/fuzz/dispatch_fuzz -max_total_time=30 -max_len=600 \
  -print_final_stats=1 "$corpus"
