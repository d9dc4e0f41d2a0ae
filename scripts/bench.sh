#!/usr/bin/env bash
# Builds the benchmark programs and the program, runs them all in a private network
# namespace (some send on the loopback, the program polls by broadcast) and prints one
# table: each figure beside its reference measured in the same run, the ratio, the target
# and whether it is met. A missed target is marked FAIL in the table; the exit status is 0
# all the same, since this is a report and the figures vary with the machine's load. Only a
# build that fails, or a namespace that cannot be made, ends it with an error.
#
# Times are CPU time per operation (median of the repetitions, ± the median deviation
# between them): on a shared machine wall time mostly measures the other programs.
#
# Environment:
#   BUILD_DIR            an already configured build folder to use instead of the default
#                        preset's (build/default); a relative one is taken from the
#                        repository's top
#   REPETITIONS          repetitions of each micro-benchmark (9)
#   CPU_WINDOW_SECONDS   how long each CPU-use figure is measured (10)
set -uo pipefail

if [ "${1:-}" = "--inside" ]; then
  # In the private namespace: $2 is the build folder, $3 the folder for the results.
  build=$2
  out=$3
  reps=${REPETITIONS:-9}
  window=${CPU_WINDOW_SECONDS:-10}
  # One adapter, as on the operator's PC, so that the program's polls leave by broadcast as
  # they do there. The other end of the pair has no address and answers nothing.
  if ! { ip link add pc0 type veth peer name pc1 2>/dev/null &&
    ip addr add 192.168.1.88/24 dev pc0 && ip link set pc0 up && ip link set pc1 up; }; then
    echo "note: no veth pair in the namespace; the program runs with the loopback only" >&2
  fi

  micro() {  # the benchmark program's name
    local program=$1
    echo "running $program" >&2
    # Repetitions in random order, so that a change in the machine's load falls on a figure
    # and its reference alike.
    QT_QPA_PLATFORM=offscreen "$build/bench/$program" --benchmark_repetitions="$reps" \
      --benchmark_enable_random_interleaving=true \
      --benchmark_display_aggregates_only=true --benchmark_out_format=json \
      --benchmark_out="$out/$program.json" >"$out/$program.log" 2>&1 ||
      echo "$program failed, see $out/$program.log" >&2
  }
  micro receive_path_bench
  micro receive_socket_bench
  micro dmx_output_bench
  micro monitor_refresh_bench

  # Loss of received DMX while the window is blocked half the time, as root and as an
  # ordinary user would run it: no CAP_NET_ADMIN for a receive buffer above the system's
  # ceiling (here a stock Debian's), no CAP_SYS_NICE to run the endpoint's thread ahead.
  # Each in a lab of its own (the controller sends from the lab's node side); the rights are
  # dropped inside it, after the lab is made.
  echo "running receive_loss as root and as an ordinary user (about 10 s)" >&2
  netlab="$(dirname "$0")/../tools/netlab"
  "$netlab" run -- "$build/bench/receive_loss" --json "$out/receive_loss_root.json" \
    >"$out/receive_loss_root.log" 2>&1 || echo "receive_loss failed, see $out/receive_loss_root.log" >&2
  "$netlab" run -- setpriv --inh-caps=-all --bounding-set=-net_admin,-sys_nice \
    "$build/bench/receive_loss" --rmem-max 212992 --json "$out/receive_loss_user.json" \
    >"$out/receive_loss_user.log" 2>&1 || echo "receive_loss failed, see $out/receive_loss_user.log" >&2

  # A console's 256 universes at 44 frames a second into the program with the universe view
  # open, in a lab of its own (the console sends from the node side).
  echo "running show_scale_bench (about $((window + 6)) s)" >&2
  "$netlab" run -- "$build/bench/show_scale_bench" --seconds "$window" \
    --json "$out/show_scale.json" >"$out/show_scale.log" 2>&1 ||
    echo "show_scale_bench failed, see $out/show_scale.log" >&2

  echo "running idle_cpu_bench (about $((2 * window + 6)) s)" >&2
  QT_QPA_PLATFORM=offscreen "$build/bench/idle_cpu_bench" --cpu_window_seconds="$window" \
    --benchmark_out_format=json --benchmark_out="$out/idle_cpu_bench.json" \
    >"$out/idle_cpu_bench.log" 2>&1 || echo "idle_cpu_bench failed, see $out/idle_cpu_bench.log" >&2

  # The built program itself, watched from outside through /proc: the same figure as
  # the in-process one for idle windows, without the benchmark library around it.
  echo "running artnet-setup idle (about $((window + 2)) s)" >&2
  QT_QPA_PLATFORM=offscreen "$build/src/app/artnet-setup" >"$out/artnet-setup.log" 2>&1 &
  pid=$!
  # Time on a CPU in nanoseconds, summed over the process's threads.
  cpu_ns() { cat /proc/"$pid"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { print s + 0 }'; }
  sleep 2
  if kill -0 "$pid" 2>/dev/null; then
    cpu0=$(cpu_ns)
    wall0=$(date +%s%N)
    sleep "$window"
    cpu1=$(cpu_ns)
    wall1=$(date +%s%N)
    echo "{\"cpu_ns\": $((cpu1 - cpu0)), \"wall_ns\": $((wall1 - wall0))}" >"$out/artnet-setup.json"
    kill "$pid"
  else
    echo "artnet-setup ended early, see $out/artnet-setup.log" >&2
  fi
  wait "$pid" 2>/dev/null
  exit 0
fi

cd "$(dirname "$0")/.." || exit 1
targets=(receive_path_bench receive_socket_bench receive_loss dmx_output_bench
  monitor_refresh_bench idle_cpu_bench show_scale_bench artnet-setup)
out=$(mktemp -d "${TMPDIR:-/tmp}/artnet-bench.XXXXXX")
echo "building ${targets[*]}" >&2
if [ -n "${BUILD_DIR:-}" ]; then
  build=$BUILD_DIR
  cmake --build "$build" --target "${targets[@]}" -j "$(nproc)" >"$out/build.log" 2>&1
else
  build=build/default
  { cmake --preset default && cmake --build --preset default --target "${targets[@]}" \
    -j "$(nproc)"; } >"$out/build.log" 2>&1
fi || { tail -n 40 "$out/build.log" >&2; echo "the build failed" >&2; exit 1; }
build=$(cd "$build" && pwd)

scripts/in-private-netns.sh bash "$PWD/scripts/bench.sh" --inside "$build" "$out" ||
  { echo "could not run in a private network namespace" >&2; exit 1; }

python3 - "$out" <<'EOF'
import json
import os
import sys

out = sys.argv[1]
SCALE = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def load(program):
    """Benchmark name -> its runs, one per repetition, or None when it did not run."""
    path = os.path.join(out, program + ".json")
    if not os.path.exists(path):
        return None
    with open(path) as f:
        data = json.load(f)
    runs = {}
    for b in data.get("benchmarks", []):
        if b.get("run_type") != "aggregate":
            runs.setdefault(b.get("run_name", b["name"]), []).append(b)
    return runs


def entries_of(runs, name):
    """The runs of one benchmark, or the text that says why there are none."""
    if runs is None:
        return "not run"
    entries = runs.get(name)
    if not entries:
        return "missing"
    for e in entries:
        if e.get("error_occurred"):
            return "error: " + e.get("error_message", "?")
    return entries


def median(values):
    values = sorted(values)
    middle = len(values) // 2
    return values[middle] if len(values) % 2 else (values[middle - 1] + values[middle]) / 2


def summary(values):
    """(median, median deviation relative to it)."""
    middle = median(values)
    spread = median([abs(v - middle) for v in values]) / middle if len(values) > 1 else None
    return middle, spread


def cpu_ns(runs, name, per=1):
    """Summary of the CPU time per operation, or the text that says why there is none."""
    entries = entries_of(runs, name)
    if isinstance(entries, str):
        return entries
    return summary([e["cpu_time"] * SCALE[e.get("time_unit", "ns")] / per for e in entries])


def show_time(ns):
    if ns >= 1e6:
        return "%.3g ms" % (ns / 1e6)
    if ns >= 1e3:
        return "%.3g us" % (ns / 1e3)
    return "%.3g ns" % ns


def show(fig):
    if isinstance(fig, str):
        return fig
    value, spread = fig
    return show_time(value) + (" ±%.0f%%" % (spread * 100) if spread is not None else "")


def show_ratio(ratio, limit):
    # More digits where two would print the limit itself for a ratio just past it.
    text = "%.2f" % ratio
    return ("%.4fx" % ratio) if text == "%.2f" % limit else text + "x"


rows = []


def verdict(met):
    return "pass" if met else "FAIL"


def ratio_row(label, runs, name, ref, limit):
    a, b = cpu_ns(runs, name), cpu_ns(runs, ref)
    target = "<= %gx" % limit
    if isinstance(a, str) or isinstance(b, str):
        rows.append((label, show(a), show(b), "-", target, "FAIL (no figure)"))
        return
    ratio = a[0] / b[0]
    rows.append((label, show(a), show(b), show_ratio(ratio, limit), target,
                 verdict(ratio <= limit)))


def paired_row(label, runs, name, limit):
    """A benchmark that measures the figure and its reference in turns and reports both per
    datagram; the ratio is the median of the repetitions' own ratios."""
    entries = entries_of(runs, name)
    target = "<= %gx" % limit
    if isinstance(entries, str):
        rows.append((label, entries, "-", "-", target, "FAIL (no figure)"))
        return
    ratio = median([e["ratio"] for e in entries])
    rows.append((label, show(summary([e["endpoint_ns"] for e in entries])),
                 show(summary([e["bare_ns"] for e in entries])), show_ratio(ratio, limit), target,
                 verdict(ratio <= limit)))


def absolute_row(label, runs, name, limit_ns):
    a = cpu_ns(runs, name)
    target = "< " + show_time(limit_ns)
    if isinstance(a, str):
        rows.append((label, a, "(absolute)", "-", target, "FAIL (no figure)"))
        return
    rows.append((label, show(a), "(absolute)", "-", target, verdict(a[0] < limit_ns)))


def cpu_row(label, percent, limit):
    target = "< %g %%" % limit
    if isinstance(percent, str):
        rows.append((label, percent, "(absolute)", "-", target, "FAIL (no figure)"))
        return
    rows.append((label, "%.2f %% CPU" % percent, "(absolute)", "-", target,
                 verdict(percent < limit)))


def idle_percent(runs, name):
    entries = entries_of(runs, name)
    return entries if isinstance(entries, str) else entries[0]["cpu_percent"]


def show_scale_percent():
    path = os.path.join(out, "show_scale.json")
    if not os.path.exists(path):
        return "not run"
    with open(path) as f:
        return json.load(f)["cpu_percent"]


def process_percent():
    path = os.path.join(out, "artnet-setup.json")
    if not os.path.exists(path):
        return "not run"
    with open(path) as f:
        e = json.load(f)
    return 100.0 * e["cpu_ns"] / e["wall_ns"]


receive = load("receive_path_bench")
ratio_row("ArtDmx dispatch into the store", receive, "BM_DispatchArtDmx", "BM_Memcpy512", 3)

socket = load("receive_socket_bench")
paired_row("receive path, kernel to store, 1 datagram a wake-up", socket,
           "BM_ReceiveWoken/min_time:0.100/manual_time", 1.3)
paired_row("receive path, kernel to store, bursts of 64", socket,
           "BM_ReceiveBurst64/manual_time", 1.3)

output = load("dmx_output_bench")
ratio_row("console frame, build + send", output, "BM_ConsoleFrame", "BM_Sendto530", 1.2)
# The sixteen packets go to the system together (sendmmsg); the target is half of what
# sixteen single sends cost.
ratio_row("RGB test tick, 16 packets", output, "BM_RgbTick", "BM_Sendto530", 8)

monitor = load("monitor_refresh_bench")
absolute_row("monitor refresh, 512 changed, paint", monitor, "BM_MonitorRefreshAllChanged", 2e6)

idle = load("idle_cpu_bench")
cpu_row("CPU, windows idle, no traffic",
        idle_percent(idle, "MeasureCpu/windows_idle/iterations:1/manual_time"), 0.5)
cpu_row("CPU, windows idle, artnet-setup process", process_percent(), 0.5)
cpu_row("CPU, console + monitor open, no traffic",
        idle_percent(idle, "MeasureCpu/console_and_monitor_open/iterations:1/manual_time"), 5)
cpu_row("CPU, 256 universes x 44 fps in, universe view open, 4 shown, root",
        show_scale_percent(), 15)

def loss_row(label, name):
    target = "0 %"
    path = os.path.join(out, name + ".json")
    if not os.path.exists(path):
        rows.append((label, "not run", "(absolute)", "-", target, "FAIL (no figure)"))
        return
    with open(path) as f:
        e = json.load(f)
    rows.append((label, "%.2f %% of %d lost" % (e["lost_percent"], e["sent"]), "(absolute)", "-",
                 target, verdict(e["lost_percent"] == 0)))


loss_row("received DMX lost, 50 000/s, window blocked half the time, root",
         "receive_loss_root")
loss_row("the same, as an ordinary user (rmem_max 212992, no CAP_SYS_NICE)",
         "receive_loss_user")
loss_row("received DMX lost, 256 universes x 44 fps, universe view open, root", "show_scale")

head = ("benchmark", "time", "reference", "ratio", "target", "result")
widths = [max(len(r[i]) for r in rows + [head]) for i in range(len(head))]
line = "  ".join("%-*s" % (w, h) for w, h in zip(widths, head)).rstrip()
print(line)
print("-" * len(line))
for r in rows:
    print("  ".join("%-*s" % (w, c) for w, c in zip(widths, r)).rstrip())
failed = sum(1 for r in rows if r[5] != "pass")
print()
print("Times: CPU time per operation, median of the repetitions; ± is the median deviation")
print("between them. Receive path figures are per datagram, endpoint and bare loop measured")
print("in turns. CPU rows: share of one core over the measured window.")
print("%d of %d targets met%s; results in %s" %
      (len(rows) - failed, len(rows), "" if not failed else ", %d FAILED" % failed, out))
EOF
exit 0
