#!/usr/bin/env bash
# Installs what is missing, builds and starts a game: scripts/run.sh times (The Varkovia Times)
# or scripts/run.sh corvalis (Corvalis).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
game="${1:-times}"
bash "$here/scripts/setup.sh"
build="${BUILD_DIR:-$here/build}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
case "$game" in
  times|corvalis) target="${game}_launcher" ;;
  demo) target=runtime_demo ;;
  *) echo "usage: $0 times|corvalis|demo" >&2; exit 2 ;;
esac
cmake --build "$build" --parallel "$(nproc)" --target "$target"
exec "$build/bin/$target"
