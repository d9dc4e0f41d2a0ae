#!/usr/bin/env bash
# Installs what is missing, builds the project twice (optimised, and with AddressSanitizer
# and UndefinedBehaviorSanitizer) and runs every test of both builds; then feeds the parsers
# of what comes from outside (the receive dispatcher, the destination text, the GBK decoder,
# the settings profile reader with the clone of what it accepts, the patch-sheet reader, artnet-node-sim's command
# line, the receive paths of the simulated controller and of another maker's node, the
# reader of the kernel's socket table) arbitrary input for a while (libFuzzer, with both
# sanitizers); last builds the Debian package as a packager would and checks it.
# scripts/fuzz.sh fuzzes them for longer.
#
# The tests run inside a private network namespace: nothing they send can leave this
# machine. The tests that need a network build their own lab inside it (tools/netlab).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh test
jobs="$(nproc)"
# One compile more than there are cores, so that a link or a wait for the disk leaves no
# core idle.
build_jobs=$((jobs + 1))
# Most lab tests wait on the network and on controllers restarting, not on a core: two at
# a time per core keep the cores busy.
test_jobs=$((jobs * 2))
for preset in default asan; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$build_jobs"
done

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Without the symbolizer a sanitizer report or a fuzzer crash shows bare addresses. Debian's
# llvm-14 installs it under this path; the plain name on PATH comes from another package.
export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
for preset in default asan; do
  echo "== tests of the $preset build"
  scripts/in-private-netns.sh ctest --preset "$preset" -j "$test_jobs"
done

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$build_jobs"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# Each target starts from the seeds in fuzz/corpus/TARGET. libFuzzer writes the inputs it
# finds into the first folder it is given: that is an empty scratch folder, so the seeds in
# the repository stay as they are. An input that fails is kept as build/fuzz/TARGET-crash-*.
source scripts/fuzz-targets.sh
fuzz() {
  local target="$1" seconds="$2"
  echo "== fuzzing $target for $seconds s"
  mkdir "$scratch/$target"
  scripts/in-private-netns.sh "build/fuzz/fuzz/${target}_fuzz" -max_total_time="$seconds" \
    -max_len="$(fuzz_max_len "$target")" -print_final_stats=1 \
    -artifact_prefix="build/fuzz/$target-" "$scratch/$target" "fuzz/corpus/$target"
}
# A fuzzer runs on one core: as many at once as there are cores, each one's report shown
# when it ends.
fuzz_together() {  # "TARGET SECONDS"...
  local pids=() targets=() job target seconds failed=0 i
  for job in "$@"; do
    read -r target seconds <<<"$job"
    fuzz "$target" "$seconds" >"$scratch/$target.log" 2>&1 &
    pids+=("$!")
    targets+=("$target")
  done
  for i in "${!pids[@]}"; do
    wait "${pids[$i]}" || failed=1
    cat "$scratch/${targets[$i]}.log"
  done
  return "$failed"
}
fuzz_together "dispatch 14" "watch 10"
fuzz_together "remote_host 6" "gbk 6"
fuzz_together "profile 8" "patch_sheet 5"
fuzz_together "controller 5" "node 5"
fuzz_together "nodesim_options 5" "udp_holder 5"

# The plain Release build a packager runs, as the Debian package: it must build without a
# warning, and the package must pass the packagers' own checks.
echo "== the Debian package"
scripts/check-package.sh
