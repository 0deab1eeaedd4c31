#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite in parallel. The
# end-to-end tests open real windows on a private X server whose display is in E2E_DISPLAY;
# everything else runs offscreen.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/setup.sh" test
build="${BUILD_DIR:-$here/build}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON
cmake --build "$build" --parallel "$(nproc)"

# Xvfb picks a free display itself and writes its number to fd 3.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null || true; rm -f "$display_file"' EXIT
for _ in $(seq 100); do
  [ -s "$display_file" ] && break
  kill -0 $xvfb_pid 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
[ -s "$display_file" ] || { echo "Xvfb gave no display" >&2; exit 1; }
export E2E_DISPLAY=":$(head -n1 "$display_file")"
export QT_QPA_PLATFORM=offscreen
# No sound server is reached from the tests, so that no machine plays them aloud.
export PULSE_SERVER=unix:/nonexistent/pulse

bash "$here/scripts/ci-packages.sh" "$build"

cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
bash "$here/scripts/ci-web.sh"
bash "$here/scripts/ci-sanitize.sh"
