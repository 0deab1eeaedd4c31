#!/usr/bin/env bash
# scripts/fuzz.sh MINUTES [JOBS]
# A long run of the movie reader fuzzer: JOBS processes (default 1) for MINUTES minutes over the
# committed seed corpus (fuzz/corpus), the seed movie with each tag cut at every length
# (fuzz_seeds --truncations) and the corpus earlier runs grew (kept in the build folder), with the
# dictionary fuzz/movie.dict. Reports the executions, the edges reached in the whole reader and
# in its parts (the tag parser, the font record and glyph shape parsers) by the corpus it leaves
# (libFuzzer's -print_coverage; edges are counted after inlining), and the same corpus replayed
# through a build with clang's source-based coverage: the lines, regions and branches of the
# reader's sources. A failure's input is left in the artifacts folder it names: make it a case of
# the broken-file table (tests/platform/movie/BrokenMovieTest.cpp).
set -euo pipefail
minutes=${1:?usage: scripts/fuzz.sh MINUTES [JOBS]}
jobs=${2:-1}
here=$(cd "$(dirname "$0")/.." && pwd)
build="${BUILD_DIR:-$here/build}"
# llvm: llvm-profdata and llvm-cov, for the source-based coverage.
bash "$here/scripts/setup.sh" test llvm
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target movie_reader_fuzz movie_reader_fuzz_coverage fuzz_seeds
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

# Edges (libFuzzer's -print_coverage=1, counted after inlining) that the corpus now reaches, per
# function of the reader: in the fuzzer itself, and in the same sources built without the
# sanitizers. The first count includes UndefinedBehaviorSanitizer's failure branches (one or two
# per checked access or pointer step, taken only by undefined behaviour); the second has none.
edges() {  # BINARY LABEL TITLE
  LLVM_PROFILE_FILE=/dev/null "$1" -runs=0 -print_coverage=1 "$work/corpus" "$here/fuzz/corpus" "$work/truncations" \
    >"$work/coverage-$2.txt" 2>&1 || true
  awk '/(COVERED|UNCOVERED)_FUNC/ && /platform\/movie\// {
    match($0, /edges: [0-9]+\/[0-9]+/); split(substr($0, RSTART + 7, RLENGTH - 7), e, "/");
    name = $0; sub(/.*edges: [0-9]+\/[0-9]+ /, "", name); sub(/ \/.*/, "", name);
    if ($0 ~ /UNCOVERED/) e[1] = 0;
    group = "other";
    if (name ~ /TagParser|walk|MovieReader::read\(/) group = "tag parser";
    else if (name ~ /FontRecord::readFont|readRect/) group = "font record";
    else if (name ~ /GlyphShape::read/) group = "glyph shape";
    hit[group] += e[1]; all[group] += e[2]; totalHit += e[1]; total += e[2];
    printf "  %5d/%-5d %s\n", e[1], e[2], name }
    END { for (g in all) printf "%s: %d of %d edges (%.0f %%)\n", g, hit[g], all[g], 100 * hit[g] / all[g];
          printf "movie reader: %d of %d edges (%.0f %%)\n", totalHit, total, 100 * totalHit / total }' \
    "$work/coverage-$2.txt" >"$work/coverage-$2-summary.txt"
  echo "edges reached, $3:"
  grep -E '^#[0-9]+.*INITED' "$work/coverage-$2.txt" | tail -n1 | sed 's/^/  /'
  grep -v '^  ' "$work/coverage-$2-summary.txt" | sed 's/^/  /'
  grep -E 'FontRecord::readFont|walk<rt::MovieReader::read|MovieReader::read\(' "$work/coverage-$2-summary.txt" |
    sed -E 's/\(std::span.*//; s/^ +/    /'
  echo "  per function: $work/coverage-$2-summary.txt"
}
edges "$fuzzer" fuzzer "in the fuzzer (address and undefined-behaviour sanitizers)"
edges "$build/bin/movie_reader_fuzz_coverage" plain "in the reader built without sanitizers"

# Source-based coverage of the reader's files, the same corpus replayed once.
rm -rf "$work/profile"
mkdir -p "$work/profile"
LLVM_PROFILE_FILE="$work/profile/replay-%p.profraw" "$build/bin/movie_reader_fuzz_coverage" -runs=0 \
  "$work/corpus" "$here/fuzz/corpus" "$work/truncations" >"$work/profile/replay.log" 2>&1 || true
profdata=$(command -v llvm-profdata-14 || command -v llvm-profdata)
cov=$(command -v llvm-cov-14 || command -v llvm-cov)
"$profdata" merge -sparse "$work"/profile/*.profraw -o "$work/profile/replay.profdata"
sources=()
for name in MovieReader FontRecord GlyphShape ByteReader MovieError Zlib; do sources+=("$here/platform/movie/$name.cpp"); done
"$cov" report "$build/bin/movie_reader_fuzz_coverage" -instr-profile="$work/profile/replay.profdata" "${sources[@]}" \
  >"$work/source-coverage.txt"
"$cov" report -show-functions -Xdemangler=c++filt "$build/bin/movie_reader_fuzz_coverage" \
  -instr-profile="$work/profile/replay.profdata" "${sources[@]}" >"$work/source-coverage-functions.txt"
echo "source-based coverage of the reader's files (regions, lines, branches):"
sed -n '/\.cpp/p;/^TOTAL/p' "$work/source-coverage.txt" | sed "s#$here/platform/movie/##" |
  awk '{ printf "  %-16s regions %s, lines %s, branches %s\n", $1, $4, $10, $13 }'
# The parts, summed over their functions (the last nine columns: regions, lines and branches,
# each as count, missed and percentage).
awk 'NF >= 10 && $(NF - 8) ~ /^[0-9]+$/ {
  name = $0; group = "";
  if (name ~ /walk<rt::MovieReader::read|TagParser::(parse|sound|bitmap|add|fontOf|symbolIndex|symbolClasses|finish)/) group = "tag parser";
  else if (name ~ /FontRecord::readFont|readRect/) group = "font record";
  else if (name ~ /GlyphShape::read/) group = "glyph shape";
  if (group == "") next;
  r[group] += $(NF - 8); rm[group] += $(NF - 7); l[group] += $(NF - 5); lm[group] += $(NF - 4);
  b[group] += $(NF - 2); bm[group] += $(NF - 1) }
  function pc(n, m) { return n ? sprintf("%d/%d (%.1f %%)", n - m, n, 100 * (n - m) / n) : "none" }
  END { for (g in r) printf "  %s: regions %s, lines %s, branches %s\n", g, pc(r[g], rm[g]), pc(l[g], lm[g]), pc(b[g], bm[g]) }' \
  "$work/source-coverage-functions.txt"
echo "  per function: $work/source-coverage-functions.txt"
exit $result
