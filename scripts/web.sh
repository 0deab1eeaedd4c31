#!/usr/bin/env bash
# Both games for the web: the same C++ compiled to WebAssembly, one page per game.
#   scripts/web.sh          build the site into build-web/site/ (the web build folder is $WEB_DIR,
#                           default build-web)
#   scripts/web.sh serve    build, then serve the site on http://127.0.0.1:$WEB_PORT/ (default 8016)
#                           until interrupted
# Installs what is missing (Debian's emscripten; pako and puppeteer-core from npm into the web build
# folder). The movies come from the native build ($BUILD_DIR, default build/), which is made first.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
web="${WEB_DIR:-$here/build-web}"
site="$web/site"
build="${BUILD_DIR:-$here/build}"

bash "$here/scripts/setup.sh"
if ! dpkg-query -W -f='${Status}' emscripten 2>/dev/null | grep -q 'install ok installed'; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update
  "${sudo_cmd[@]}" apt-get install -y --no-install-recommends emscripten
fi
# The node on PATH may not be Debian's; emcc's JavaScript optimiser needs Debian's node modules.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# The packed movies, as the launchers carry them.
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target movie_VarkoviaTimes movie_Corvalis

# npm packages, installed again only when the lock file changes.
npm_dir="$web/npm"
mkdir -p "$npm_dir"
if ! cmp -s "$here/platform/web/package-lock.json" "$npm_dir/package-lock.json" || [ ! -d "$npm_dir/node_modules" ]; then
  cp "$here/platform/web/package.json" "$here/platform/web/package-lock.json" "$npm_dir/"
  (cd "$npm_dir" && npm ci --no-audit --no-fund --loglevel=error)
fi

emcmake cmake -S "$here" -B "$web/wasm" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DWEB_SITE_DIR="$site" -DWEB_MOVIE_DIR="$build/movies" \
  -DWEB_PAKO_JS="$npm_dir/node_modules/pako/dist/pako_inflate.min.js" >/dev/null
cmake --build "$web/wasm" --parallel "$(nproc)"
echo "site: $site"

if [ "${1:-}" = serve ]; then
  port="${WEB_PORT:-8016}"
  echo "The Varkovia Times: http://127.0.0.1:$port/times/"
  echo "Corvalis:           http://127.0.0.1:$port/corvalis/"
  exec python3 -m http.server --bind 127.0.0.1 --directory "$site" "$port"
fi
