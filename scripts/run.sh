#!/usr/bin/env bash
# Installs what is missing, builds and starts a program:
#   scripts/run.sh times        The Varkovia Times
#   scripts/run.sh corvalis     Corvalis
#   scripts/run.sh demo [ARGS]  the runtime demo (runtime_demo --help for its headless mode)
#   scripts/run.sh bench [ARGS] the runtime benchmark (Google Benchmark options)
#   scripts/run.sh web          both games built for the web and served on localhost (scripts/web.sh)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
what="${1:-times}"
shift || true
if [ "$what" = web ]; then exec bash "$here/scripts/web.sh" serve; fi
# The games and the demo need only what building needs; the benchmark also the test tools.
case "$what" in
  times|corvalis) target="${what}_launcher"; needs=build ;;
  demo) target=runtime_demo; needs=build ;;
  bench) target=runtime_bench; needs=test ;;
  *) echo "usage: $0 times|corvalis|demo|bench|web [arguments]" >&2; exit 2 ;;
esac
bash "$here/scripts/setup.sh" "$needs"
build="${BUILD_DIR:-$here/build}"
testing=OFF
[ "$needs" = test ] && testing=ON
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=$testing
if ! ninja -C "$build" -t targets all | grep -q "^${target}:"; then
  echo "$target is not part of the build (a library it needs is missing?)" >&2
  exit 1
fi
cmake --build "$build" --parallel "$(nproc)" --target "$target"
exec "$build/bin/$target" "$@"
