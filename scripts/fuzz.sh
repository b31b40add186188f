#!/usr/bin/env bash
# Builds the fuzz targets and runs each for the given seconds (default 20) over a copy of its seed corpus.
# A finding is left in build-fuzz/findings/TARGET/ and makes the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target DocumentFileFuzzer FindChangeFuzzer QueryFileFuzzer
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1

status=0
for target in DocumentFile FindChange QueryFile; do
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
exit $status
