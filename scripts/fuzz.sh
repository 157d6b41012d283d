#!/usr/bin/env bash
# Runs every fuzz target at once for SECONDS each (default 60) under AddressSanitizer and
# UndefinedBehaviorSanitizer, each from its seed corpus in fuzz/corpus/; fails on any finding and
# keeps the input that caused it in build/fuzz-work/TARGET/.
#
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
build=${BUILD:-build}
targets=(settings_store data_file rate_file number_text rcc_file plain_query area_codes
  fixed_columns emergency_tree care_labels header_tables euro_feed)

test -f "$build/build.ninja" || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
if ! cmake --build "$build" --target velmora_fuzzers >"$build/fuzz-build.log" 2>&1; then
  tail -20 "$build/fuzz-build.log" >&2
  echo "fuzz: the fuzz targets could not be built; they need clang and libclang-rt-dev" >&2
  exit 1
fi
bin="$build/fuzz/sanitized"
work="$build/fuzz-work"
rm -rf "$work"

pids=()
for t in "${targets[@]}"; do
  mkdir -p "$work/$t/corpus"
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
    -artifact_prefix="$work/$t/")
  [ -f "fuzz/$t.dict" ] && options+=(-dict="fuzz/$t.dict")
  # New inputs go to the first folder; the seeds in the repository stay as they are.
  "$bin/fuzz_$t" "${options[@]}" "$work/$t/corpus" "fuzz/corpus/$t" >"$work/$t/log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  status=0
  wait "${pids[$i]}" || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$t/log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$work/$t/log")
  if [ "$status" -eq 0 ]; then
    printf 'fuzz %-15s %10s runs in %s s, %6s exec/s, no finding\n' "$t" "$runs" "$seconds" "$rate"
  else
    failed=1
    printf 'fuzz %-15s FINDING (status %d); input and log in %s\n' "$t" "$status" "$work/$t" >&2
    grep -E 'ERROR|SUMMARY|fuzz check failed|runtime error' "$work/$t/log" | head -5 >&2 || true
  fi
done
exit "$failed"
