#!/usr/bin/env bash
# Measures the two launchers as a player meets them, each in real windows on a private Xvfb and
# pinned to one core (taskset):
#   start    start to first presented frame, the median of RUNS starts (PLAYER_START_CLOCK)
#   idle     CPU of a launcher left on its first screen, music playing, no input
#   memory   resident memory after 10 s on the first screen
#   play     two minutes of play through the mouse (xdotool): CPU while playing, resident memory
#            at the end, and a capture of the window then (in $SHOTS, when set)
# Sound goes to a null sink of a private PulseAudio server, so the launchers play through an audio
# device as on a player's machine.
# Each figure is followed by its goal: start 150 ms, idle 1 % of a core, 40 MB after 2 minutes.
# Usage: scripts/bench_launchers.sh [RUNS] [CORE]     (defaults: 10 runs, core 3)
#        GAMES=corvalis scripts/bench_launchers.sh ...  (one game only)
# Uses an existing build in $BUILD_DIR (default build/); builds the launchers when missing.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
runs="${1:-10}"
core="${2:-3}"
build="${BUILD_DIR:-$here/build}"
if [ ! -x "$build/bin/times_launcher" ] || [ ! -x "$build/bin/corvalis_launcher" ]; then
  bash "$here/scripts/setup.sh"
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" --parallel "$(nproc)" --target times_launcher corvalis_launcher
fi

bash "$here/scripts/setup.sh" test pulseaudio pulseaudio-utils >/dev/null
work=$(mktemp -d)
display_file="$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
pulse_pid=
trap 'kill $xvfb_pid $pulse_pid 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
[ -s "$display_file" ] || { echo "Xvfb gave no display" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$display_file")"
unset QT_QPA_PLATFORM

# A private sound server: its own runtime folder, socket and home, one null sink at 44,100 Hz.
mkdir -m 700 "$work/runtime" "$work/home"
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home" PULSE_RUNTIME_PATH="$work/runtime/pulse"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --log-target=file:"$work/pulse.log" \
  -L "module-native-protocol-unix socket=$work/runtime/native auth-anonymous=1" \
  -L "module-null-sink sink_name=bench rate=44100 channels=2" >/dev/null 2>&1 &
pulse_pid=$!
export PULSE_SERVER="unix:$work/runtime/native"
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null 2>&1 || { echo "the sound server did not start:" >&2; cat "$work/pulse.log" >&2; exit 1; }

now_ns() { date +%s%N; }

# Starts launcher $1 pinned to the core with the start clock on, its standard error in $2, a
# temporary folder of its own; prints the pid.
start_launcher() {
  local tmp="$work/tmp.$RANDOM"
  mkdir -p "$tmp"
  TMPDIR="$tmp" PLAYER_START_CLOCK=1 taskset -c "$core" "$build/bin/$1" 2>"$2" >/dev/null &
  echo $!
}

# Waits until the start clock line is in file $1 (at most 20 s); prints it.
wait_first_frame() {
  for _ in $(seq 400); do
    if grep -q '^start clock: first frame' "$1"; then grep -m1 '^start clock: first frame' "$1"; return 0; fi
    sleep 0.05
  done
  echo "no first frame within 20 s" >&2
  return 1
}

stop_launcher() {
  kill -TERM "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

# A click at stage pixel (x, y) of the window of process $1.
click_at() {
  local window
  window=$(xdotool search --pid "$1" --onlyvisible 2>/dev/null | head -n1)
  [ -n "$window" ] || return 0
  xdotool mousemove --window "$window" "$2" "$3" click 1
}

# Two minutes of play of launcher $1 (pid $2): the buttons that lead through the game, pressed
# in the order a player meets them. Times: Start Work, Send to Print when the day ends, Go to
# Sleep, Start Work. Corvalis: BEGIN, then LATER every 20 s.
play_two_minutes() {
  local game=$1 pid=$2 t
  for t in $(seq 0 119); do
    case "$game" in
      times)
        case $t in
          1|70|75) click_at "$pid" 540 561 ;;  # the screen's bottom button
          64) click_at "$pid" 540 447 ;;       # the popup's button
        esac ;;
      corvalis)
        if [ $((t % 20)) -eq 1 ]; then click_at "$pid" 820 736; fi ;;
    esac
    sleep 1
  done
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# Each thread of process $1: "tid name cpu-ns runs" (schedstat: exact where ticks are sampled; runs
# counts the times the thread was put on a core, its wakeups and preemptions).
thread_cpu() {
  local t
  for t in /proc/"$1"/task/*; do
    echo "${t##*/} $(tr ' ' _ <"$t/comm") $(cut -d' ' -f1,3 "$t/schedstat")"
  done 2>/dev/null | sort
}
# Where the CPU went between two thread_cpu snapshots $1 and $2 taken $3 s apart: each thread
# that ran, busiest first, in % of a core, with its runs a second.
thread_shares() {
  join "$1" "$2" | awk -v s="$3" '{ d = ($6 - $3) / s / 1e7; if (d >= 0.005) printf "%s %.2f %.0f\n", $2, d, ($7 - $4) / s }' |
    sort -k2 -rn | awk '{ printf "%s%s %s %% (%s/s)", (NR > 1 ? ", " : ""), $1, $2, $3 }'
}
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }
# Where resident memory of process $1 (program $2) lies, in MB:
#   heap      anonymous memory: the allocator's heap and large blocks, and other anonymous mappings
#   stacks    the main stack and the threads' stacks (8 MiB anonymous mappings)
#   X image   the window's picture shared with the X server (MIT-SHM)
#   sound     the buffers shared with the sound server
#   program   pages of the program file (its code; the embedded movie while it is written out)
#   Qt, other libraries, other files   pages of mapped files
rss_parts() {
  awk -v program="$2" '
    /^[0-9a-f]+-[0-9a-f]+ / { name = $6; next }
    /^Size:/ { size = $2; next }
    /^Rss:/ {
      if (name ~ /^\/memfd:xorg|^\/SYSV/) x += $2
      else if (name ~ /^\/memfd:pulseaudio/) snd += $2
      else if (name == "[stack]" || (name == "" && size == 8192)) st += $2
      else if (name == "" || name ~ /^\[/) h += $2
      else if (name == program) p += $2
      else if (name ~ /libQt6/) qt += $2
      else if (name ~ /\.so/) lib += $2
      else of += $2
    }
    END {
      printf "own: heap %.1f, stacks %.1f; shared with servers: X image %.1f, sound %.1f; files: program %.1f, Qt %.1f, other libraries %.1f, other %.1f",
        h / 1024, st / 1024, x / 1024, snd / 1024, p / 1024, qt / 1024, lib / 1024, of / 1024
    }' "/proc/$1/smaps"
}
# Resident memory of process $1 (program $2) in MB with one decimal, beside the goal, and its parts.
memory_line() {
  awk -v kb="$(rss_kb "$1")" 'BEGIN { printf "%.1f MB (goal 40 MB)", kb / 1024 }'
  echo " [$(rss_parts "$1" "$2")]"
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc --all) cores, launcher pinned to core $core, sound to a PulseAudio null sink"
for game in ${GAMES:-times corvalis}; do
  launcher="${game}_launcher"
  totals=() sinces=()
  for run in $(seq "$runs"); do
    err="$work/$game.$run.err"
    started=$(now_ns)
    pid=$(start_launcher "$launcher" "$err")
    line=$(wait_first_frame "$err") || { stop_launcher "$pid"; exit 1; }
    wall=$(sed -E 's/.*wall clock ([0-9]+)\.([0-9]+) s.*/\1\2/' <<<"$line")
    totals+=("$(awk -v a="$wall" -v b="$started" 'BEGIN { printf "%.1f", (a - b) / 1e6 }')")
    sinces+=("$(sed -E 's/.*first frame ([0-9.-]+) ms.*/\1/' <<<"$line")")
    stop_launcher "$pid"
  done
  echo "$launcher start to first frame: median $(printf '%s\n' "${totals[@]}" | median) ms of $runs (goal 150 ms)" \
       "(each: ${totals[*]}); after process start by the kernel's clock: median $(printf '%s\n' "${sinces[@]}" | median) ms"

  err="$work/$game.idle.err"
  pid=$(start_launcher "$launcher" "$err")
  wait_first_frame "$err" >/dev/null || { stop_launcher "$pid"; exit 1; }
  sleep 10
  echo "$launcher resident after 10 s: $(memory_line "$pid" "$(readlink -f "$build/bin/$launcher")")"
  ticks=$(cpu_ticks "$pid")
  thread_cpu "$pid" >"$work/threads.before"
  sleep 20
  used=$(( $(cpu_ticks "$pid") - ticks ))
  thread_cpu "$pid" >"$work/threads.after"
  hz=$(getconf CLK_TCK)
  echo "$launcher idle on its first screen: $(awk -v t="$used" -v hz="$hz" 'BEGIN { printf "%.2f", 100 * t / hz / 20 }') % of a core over 20 s (goal 1 %)"
  echo "  by thread: $(thread_shares "$work/threads.before" "$work/threads.after" 20)"
  stop_launcher "$pid"

  err="$work/$game.play.err"
  pid=$(start_launcher "$launcher" "$err")
  wait_first_frame "$err" >/dev/null || { stop_launcher "$pid"; exit 1; }
  ticks=$(cpu_ticks "$pid")
  thread_cpu "$pid" >"$work/threads.before"
  play_two_minutes "$game" "$pid"
  used=$(( $(cpu_ticks "$pid") - ticks ))
  thread_cpu "$pid" >"$work/threads.after"
  echo "$launcher playing: $(awk -v t="$used" -v hz="$hz" 'BEGIN { printf "%.2f", 100 * t / hz / 120 }') % of a core over 120 s"
  echo "  by thread: $(thread_shares "$work/threads.before" "$work/threads.after" 120)"
  echo "$launcher resident after 2 min: $(memory_line "$pid" "$(readlink -f "$build/bin/$launcher")")"
  if [ -n "${SHOTS:-}" ]; then
    mkdir -p "$SHOTS"
    window=$(xdotool search --pid "$pid" --onlyvisible 2>/dev/null | head -n1)
    [ -n "$window" ] && import -window "$window" "$SHOTS/$game-2min.png" || true
  fi
  stop_launcher "$pid"
done
