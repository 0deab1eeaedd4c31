#!/usr/bin/env bash
# Builds the test suite with AddressSanitizer and UndefinedBehaviorSanitizer, any finding fatal
# (no recovery), in a build folder of its own, and runs it. Called by scripts/test.sh after the
# normal run, with the environment it set up (the Xvfb display, offscreen drawing, no sound
# server). Benchmarks, the fuzzer (sanitized on its own) and the soaks (timed to the normal build)
# are left out. Leak reports of the system libraries the suite cannot free are suppressed in
# scripts/sanitize-leaks.supp, each entry with its reason.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
# Warnings stay warnings here: the instrumented code at -O1 gives GCC's flow warnings
# (maybe-uninitialized) false positives that the normal build, where they are errors, does not.
unset CI
build="${SANITIZE_BUILD_DIR:-${BUILD_DIR:-$here/build}-sanitize}"
# Line tables only (-g1): enough for the reports' file and line, and a quicker build.
flags="-O1 -g1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG= \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DBUILD_BENCHMARKS=OFF -DBUILD_MOVIE_FUZZER=OFF -DWARNINGS_AS_ERRORS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"

export ASAN_OPTIONS="detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$here/scripts/sanitize-leaks.supp:print_suppressions=0"
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 900 --label-exclude 'soak|fuzz'
