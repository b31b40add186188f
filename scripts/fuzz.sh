#!/usr/bin/env bash
# Builds the fuzz targets and runs each for the given seconds (default 20) over a copy of its seed corpus, then runs
# the differential test of the release build as long, from a new seed (DIFFERENTIAL_SEED gives one).
# A finding is left in build-fuzz/findings/TARGET/ and makes the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target DocumentFileFuzzer FindChangeFuzzer QueryFileFuzzer QueryXMLFuzzer
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1

status=0
for target in DocumentFile FindChange QueryFile QueryXML; do
  corpus=build-fuzz/corpus/$target findings=build-fuzz/findings/$target
  mkdir -p "$corpus" "$findings"
  cp -n fuzz/corpus/$target/* "$corpus"/
  dictionary=()
  [ -f fuzz/$target.dict ] && dictionary=(-dict=fuzz/$target.dict)
  echo "fuzzing $target for $seconds s"
  build-fuzz/${target}Fuzzer "$corpus" "${dictionary[@]}" -max_total_time="$seconds" -timeout=20 \
    -artifact_prefix="$findings/" -print_final_stats=1 2>"build-fuzz/$target.log" || status=1
  grep -E '^(stat::number_of_executed_units|SUMMARY)' "build-fuzz/$target.log" || true
done

# The differential test's three comparisons share the time; each disagreement names the seed that shows it alone.
cmake --preset release >/dev/null
cmake --build --preset release --target tests_runner findchange
seed=${DIFFERENTIAL_SEED:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}
findings=build-fuzz/findings/Differential
mkdir -p "$findings"
echo "running the differential test for $seconds s from seed $seed"
if ! DIFFERENTIAL_SEED=$seed DIFFERENTIAL_SECONDS=$(awk "BEGIN {print $seconds / 3}") \
  build/tests_runner --gtest_filter='DifferentialChange.*' >build-fuzz/Differential.log 2>&1; then
  cp build-fuzz/Differential.log "$findings/seed-$seed.txt"
  status=1
fi
grep -E '^\[ cases|^\[  FAILED  \] Diff' build-fuzz/Differential.log || true
exit $status
