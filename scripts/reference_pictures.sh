#!/usr/bin/env bash
# Writes the reference pictures under tests/games/pictures/reference/ from a build whose runtime
# blends one pixel at a time (its span loops without vector instructions). The ordinary build's
# picture_tests then hold the vectorised loops to that one-pixel form, pixel for pixel. Run it
# after a change meant to alter the pictures, and look at them before committing them.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="${ONE_PIXEL_BUILD_DIR:-$here/build-one-pixel}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUNTIME_ONE_PIXEL_SPANS=ON
cmake --build "$build" --target picture_tests --parallel "$(nproc)"
QT_QPA_PLATFORM=offscreen UPDATE_PICTURES=1 "$build/bin/picture_tests"
