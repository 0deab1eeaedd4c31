#!/usr/bin/env bash
# Every speed and footprint measure in one run, each on the same core, each figure beside its
# reference or goal: the crowd frame against plain QPainter (runtime_bench), step, drawn, presented
# and played frame of every screen of both games with the present against memcpy (screens_bench),
# and the launchers' start, idle and playing CPU and resident memory (bench_launchers.sh).
#   scripts/bench_all.sh [CORE] [RUNS]      (defaults: core 3, 10 starts per launcher)
# The machine's load is printed first: other work on the machine changes the figures, ratios
# within one run hold. Uses the build in $BUILD_DIR (default build/), made by scripts/test.sh.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
core="${1:-3}"
runs="${2:-10}"
build="${BUILD_DIR:-$here/build}"
for tool in runtime_bench screens_bench; do
  [ -x "$build/bin/$tool" ] || { echo "no $build/bin/$tool: run scripts/test.sh first" >&2; exit 1; }
done
echo "== $(date -u '+%F %T') UTC, commit $(git -C "$here" rev-parse --short HEAD 2>/dev/null || echo unknown), core $core"
echo "== load: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"
echo "== crowd frame (runtime_bench)"
taskset -c "$core" "$build/bin/runtime_bench"
echo "== screens (screens_bench)"
QT_QPA_PLATFORM=offscreen taskset -c "$core" "$build/bin/screens_bench"
echo "== launchers (bench_launchers.sh $runs $core)"
BUILD_DIR="$build" bash "$here/scripts/bench_launchers.sh" "$runs" "$core"
echo "== load at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
