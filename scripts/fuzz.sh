#!/usr/bin/env bash
# Fuzzes every parser of outside input for long: builds the "fuzz" preset and runs each
# libFuzzer target of fuzz/, one after the other, for 10^7 inputs or 20 minutes, whichever
# comes first, inside a private network namespace. Then prints one table: per target the
# inputs executed, the edges covered (libFuzzer's cov: and ft: figures) and the crashes.
#
# Each target starts from its seeds (fuzz/corpus/TARGET, left unchanged) and stops at its
# first crash, leak, timeout or running out of memory, all counted as crashes: the input is
# kept as build/fuzz/long/TARGET-crash-* (leak-*, ...), the whole output as
# build/fuzz/long/TARGET.log. The inputs a target found are kept in
# build/fuzz/long/TARGET-corpus, which the next run starts from as well.
#
# All targets take up to 3 h; start it as `nice -n 19 scripts/fuzz.sh`.
#
# Environment:
#   FUZZ_RUNS      inputs per target (10000000)
#   FUZZ_SECONDS   the most seconds per target (1200)
#   FUZZ_TARGETS   the targets to run, separated by blanks (all of scripts/fuzz-targets.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/fuzz-targets.sh

runs="${FUZZ_RUNS:-10000000}"
seconds="${FUZZ_SECONDS:-1200}"
read -r -a targets <<<"${FUZZ_TARGETS:-${fuzz_targets[*]%%:*}}"

scripts/deps.sh test
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer

out=build/fuzz/long
mkdir -p "$out"
table="$out/figures.txt"
printf '%-16s %12s %8s %8s %8s %8s\n' target inputs cov ft crashes seconds >"$table"
for target in "${targets[@]}"; do
  log="$out/$target.log"
  rm -f "$out/$target"-{crash,leak,timeout,oom}-*
  mkdir -p "$out/$target-corpus"
  echo "== fuzzing $target: $runs inputs or $seconds s"
  start=$(date +%s)
  # A crash ends the target's run with an error: the table says so, the next one runs.
  scripts/in-private-netns.sh "build/fuzz/fuzz/${target}_fuzz" -runs="$runs" \
    -max_total_time="$seconds" -max_len="$(fuzz_max_len "$target")" -print_final_stats=1 \
    -artifact_prefix="$out/$target-" "$out/$target-corpus" "fuzz/corpus/$target" \
    >"$log" 2>&1 || true
  elapsed=$(($(date +%s) - start))
  inputs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  # The last status line: "#N  NEW|REDUCE|pulse|DONE  cov: C ft: F ...".
  status=$(grep -E '^#[0-9]+.* cov: [0-9]+ ft: [0-9]+' "$log" | tail -n 1 || true)
  cov=$(sed -n 's/.* cov: \([0-9]*\) .*/\1/p' <<<"$status")
  ft=$(sed -n 's/.* ft: \([0-9]*\) .*/\1/p' <<<"$status")
  crashes=$(find "$out" -maxdepth 1 -regex ".*/$target-\(crash\|leak\|timeout\|oom\)-.*" |
    wc -l)
  printf '%-16s %12s %8s %8s %8s %8s\n' "$target" "${inputs:-?}" "${cov:-?}" "${ft:-?}" \
    "$crashes" "$elapsed" >>"$table"
done
echo
cat "$table"
