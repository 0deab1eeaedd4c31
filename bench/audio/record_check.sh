#!/usr/bin/env bash
# The recording check of the games' sound output: plays a steady tone through the product's audio
# output (audio_tone) into a PulseAudio null sink of a private server while every core is busy,
# records the sink and reports the gaps of silence (silence_gaps) and the stream's latency as the
# server sees it. A measurement to run by hand, not a test.
#
#   bench/audio/record_check.sh [SECONDS] [BUILD_DIR]
#
# SECONDS defaults to 60, BUILD_DIR to build/ (after scripts/test.sh or a build). LOAD=0 plays
# without the busy cores; LOAD=N runs N busy workers instead of one per core. OUTPUT=qt plays
# through Qt's audio sink (the fallback) instead of the server's own stream.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:-60}
build=${2:-$here/build}
load=${LOAD:-$(nproc)}

bash "$here/scripts/setup.sh" build pulseaudio pulseaudio-utils sox stress-ng
for program in audio_tone silence_gaps; do
  [ -x "$build/bin/$program" ] || { echo "no $build/bin/$program: build first" >&2; exit 1; }
done

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A private sound server: its own runtime folder, socket and home, one null sink at 44,100 Hz.
mkdir -m 700 "$work/runtime" "$work/home"
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home" PULSE_RUNTIME_PATH="$work/runtime/pulse"
socket="$work/runtime/native"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --log-target=file:"$work/pulse.log" \
  -L "module-native-protocol-unix socket=$socket auth-anonymous=1" \
  -L "module-null-sink sink_name=check rate=44100 channels=2" \
  -L "module-always-sink" &
pids+=($!)
export PULSE_SERVER="unix:$socket"
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null 2>&1 || { echo "the sound server did not start:" >&2; cat "$work/pulse.log" >&2; exit 1; }
pactl set-default-sink check

parec --device=check.monitor --format=s16le --rate=44100 --channels=2 --raw >"$work/recording.raw" 2>/dev/null &
pids+=($!)
if [ "$load" -gt 0 ]; then
  stress-ng --cpu "$load" --timeout "$((seconds + 10))s" --quiet &
  pids+=($!)
fi
sleep 1

QT_QPA_PLATFORM=offscreen "$build/bin/audio_tone" --seconds "$seconds" ${OUTPUT:+--$OUTPUT} &
tone=$!
# Every few seconds: what the server holds of the stream plus the sink's own delay, which is how
# long a sound started now takes to be heard (less the few milliseconds until the next feed).
latencies=()
loads=()
sleep 3
while kill -0 $tone 2>/dev/null; do
  total=$(pactl list sink-inputs 2>/dev/null | awk '/Buffer Latency|Sink Latency/ { sum += $3; n++ } END { if (n) printf "%.0f", sum / 1000 }')
  [ -n "$total" ] && latencies+=("$total")
  loads+=("$(cut -d' ' -f1 /proc/loadavg)")
  sleep 5
done
wait $tone || true
sleep 1

echo "busy workers: $load on $(nproc) cores; load average while playing: ${loads[*]}"
echo "stream + sink latency, ms, every 5 s: ${latencies[*]:-not reported}"
sox -t raw -r 44100 -e signed -b 16 -c 2 "$work/recording.raw" -n stats 2>&1 | grep -E 'RMS lev dB|Length s' | head -2
"$build/bin/silence_gaps" "$work/recording.raw"
