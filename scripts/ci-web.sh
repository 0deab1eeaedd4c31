#!/usr/bin/env bash
# The browser test: both games built for the web (scripts/web.sh), served on loopback, played in
# headless Chromium through puppeteer-core with scripted clicks on the canvas, and every capture
# compared pixel for pixel with the Qt player's headless capture of the same screen after the same
# input and seed (movie_shot). The browser's captures are left in $WEB_DIR/browser-test/.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="${BUILD_DIR:-$here/build}"
web="${WEB_DIR:-$here/build-web}"
started=$(date +%s)

if ! dpkg-query -W -f='${Status}' chromium 2>/dev/null | grep -q 'install ok installed'; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update
  "${sudo_cmd[@]}" apt-get install -y --no-install-recommends chromium
fi
bash "$here/scripts/web.sh"
cmake --build "$build" --parallel "$(nproc)" --target movie_shot
built=$(date +%s)

out="$web/browser-test"
rm -rf "$out"
mkdir -p "$out"
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server --bind 127.0.0.1 --directory "$web/site" "$port" >"$out/server.log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2>/dev/null && break
  sleep 0.1
done

export NODE_PATH="$web/npm/node_modules"
export QT_QPA_PLATFORM=offscreen
failed=0
# play GAME MOVIE NAME SEED FRAMES [X,Y]...: one screen, reached by the clicks (stage pixels).
play() {
  local game=$1 movie=$2 name=$3 seed=$4 frames=$5
  shift 5
  local clicks=()
  for xy in "$@"; do clicks+=(--click "$xy"); done
  "$build/bin/movie_shot" "$build/movies/$movie" --seed "$seed" --shot "$out/$name-qt.png" --frames "$frames" \
    "${clicks[@]}" >/dev/null
  local report
  report=$(node "$here/tests/browser/play-page.js" "http://127.0.0.1:$port/$game/" "$out/$name-browser.png" \
    --seed "$seed" --frames "$frames" "${clicks[@]}")
  local differing
  differing=$(compare -metric AE "$out/$name-qt.png" "$out/$name-browser.png" "$out/$name-diff.png" 2>&1 || true)
  if [ "$differing" = 0 ]; then
    echo "same pixels: $name ($report)"
  else
    echo "DIFFERENT PIXELS: $name: $differing (see $out/$name-*.png)"
    failed=$((failed + 1))
  fi
}

play times VarkoviaTimes.swf times-morning 7 10
play times VarkoviaTimes.swf times-work-day 7 90 540,560
play corvalis Corvalis.swf corvalis-menu 7 10
play corvalis Corvalis.swf corvalis-day 7 60 450,720

echo "browser test: $((built - started)) s to install and build, $(( $(date +%s) - built )) s to play"
if [ "$failed" -ne 0 ]; then
  echo "browser test: $failed screens differ from the Qt player's" >&2
  exit 1
fi
