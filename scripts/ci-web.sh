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
passed=0
failed=0
# play GAME MOVIE NAME SEED FRAMES [X,Y]...: one screen, reached by the clicks (stage pixels).
play() {
  local game=$1 movie=$2 name=$3 seed=$4 frames=$5
  shift 5
  local clicks=()
  for xy in "$@"; do clicks+=(--click "$xy"); done
  "$build/bin/movie_shot" "$build/movies/$movie" --seed "$seed" --shot "$out/$name-qt.png" --frames "$frames" \
    "${clicks[@]}" >"$out/$name-qt.log" 2>&1
  local report
  if ! report=$(node "$here/tests/browser/play-page.js" shot "http://127.0.0.1:$port/$game/" "$out/$name-browser.png" \
    --seed "$seed" --frames "$frames" "${clicks[@]}"); then
    echo "NOT PLAYED: $name"
    failed=$((failed + 1))
    return
  fi
  local differing
  differing=$(compare -metric AE "$out/$name-qt.png" "$out/$name-browser.png" "$out/$name-diff.png" 2>&1 || true)
  if [ "$differing" = 0 ]; then
    echo "same pixels: $name ($report)"
    passed=$((passed + 1))
  else
    echo "DIFFERENT PIXELS: $name: $differing (see $out/$name-*.png)"
    failed=$((failed + 1))
  fi
}

# The first screens of each game: the morning letter, Start Work, the work day under way; the
# briefing, BEGIN, the first crowd scene, LATER, the next one.
play times VarkoviaTimes.swf times-morning 7 10
play times VarkoviaTimes.swf times-work-day 7 90 540,560
play corvalis Corvalis.swf corvalis-briefing 7 10
play corvalis Corvalis.swf corvalis-first-moment 7 60 810,728
play corvalis Corvalis.swf corvalis-second-moment 7 60 810,728 810,728

# Each page as a player gets it: started by a click, running on its own frames, its sound playing.
for game in times corvalis; do
  if report=$(node "$here/tests/browser/play-page.js" live "http://127.0.0.1:$port/$game/"); then
    echo "plays: $game ($report)"
    passed=$((passed + 1))
  else
    echo "DOES NOT PLAY: $game"
    failed=$((failed + 1))
  fi
done

echo "browser test: $((built - started)) s to install and build, $(( $(date +%s) - built )) s to play"
echo "browser: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
