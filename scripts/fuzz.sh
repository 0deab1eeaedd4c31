#!/usr/bin/env bash
# scripts/fuzz.sh MINUTES [JOBS]
# A long run of the movie reader fuzzer: JOBS processes (default 1) for MINUTES minutes over the
# committed seed corpus (fuzz/corpus), the seed movie with each tag cut at every length
# (fuzz_seeds --truncations) and the corpus earlier runs grew (kept in the build folder), with the
# dictionary fuzz/movie.dict. Reports the executions, and the edges reached in the whole
# reader and in its parts (the tag parser, the font record and glyph shape parsers) by the corpus
# it leaves. A failure's input is left in the artifacts folder it names: make it a case of the
# broken-file table (tests/platform/movie/BrokenMovieTest.cpp).
set -euo pipefail
minutes=${1:?usage: scripts/fuzz.sh MINUTES [JOBS]}
jobs=${2:-1}
here=$(cd "$(dirname "$0")/.." && pwd)
build="${BUILD_DIR:-$here/build}"
bash "$here/scripts/setup.sh"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target movie_reader_fuzz fuzz_seeds
fuzzer="$build/bin/movie_reader_fuzz"
work="$build/fuzz/long"
mkdir -p "$work/corpus" "$work/artifacts" "$work/truncations"
# The everything-movie with each tag cut at every length: each field's end is reached at once.
"$build/bin/fuzz_seeds" "$work/truncations" --truncations
log="$work/last-run.log"

set +e
"$fuzzer" -fork="$jobs" -max_total_time=$((minutes * 60)) -rss_limit_mb=2048 -timeout=20 -max_len=65536 \
  -dict="$here/fuzz/movie.dict" -artifact_prefix="$work/artifacts/" "$work/corpus" "$here/fuzz/corpus" "$work/truncations" >"$log" 2>&1
result=$?
set -e
executions=$(grep -oE '^#[0-9]+' "$log" | tail -n1 | tr -d '#')
echo "fuzzed $minutes min with $jobs job(s): ${executions:-0} executions, exit $result (log: $log)"
ls "$work/artifacts" | sed 's/^/failure input: /' || true

# Coverage of what the corpus now holds, per function of the reader.
"$fuzzer" -runs=0 -print_coverage=1 "$work/corpus" "$here/fuzz/corpus" "$work/truncations" >"$work/coverage.txt" 2>&1 || true
grep -E '^INITED|^#[0-9]+.*INITED' "$work/coverage.txt" | tail -n1
awk '/(COVERED|UNCOVERED)_FUNC/ && /platform\/movie\// {
  match($0, /edges: [0-9]+\/[0-9]+/); split(substr($0, RSTART + 7, RLENGTH - 7), e, "/");
  name = $0; sub(/.*edges: [0-9]+\/[0-9]+ /, "", name); sub(/ \/.*/, "", name);
  if ($0 ~ /UNCOVERED/) { e[1] = 0; n = split($0, f, " "); }
  group = "other";
  if (name ~ /TagParser|walk/) group = "tag parser";
  else if (name ~ /FontRecord::readFont|readRect/) group = "font record";
  else if (name ~ /GlyphShape::read/) group = "glyph shape";
  hit[group] += e[1]; all[group] += e[2]; totalHit += e[1]; total += e[2];
  printf "  %5d/%-5d %s\n", e[1], e[2], name }
  END { for (g in all) printf "%s: %d of %d edges (%.0f %%)\n", g, hit[g], all[g], 100 * hit[g] / all[g];
        printf "movie reader: %d of %d edges (%.0f %%)\n", totalHit, total, 100 * totalHit / total }' \
  "$work/coverage.txt" >"$work/coverage-summary.txt"
grep -v '^  ' "$work/coverage-summary.txt"
echo "per function: $work/coverage-summary.txt"
exit $result
