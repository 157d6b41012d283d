#!/usr/bin/env bash
# Wall time of converting COUNT values (default 100,000) from km/h to mph in one process each:
# `velmora-cli convert Speed km/h mph` reading one value per line against GNU `units -t`
# reading have/want line pairs (units spells the hour "hr"). Each is run RUNS times (default 3)
# and its fastest run counts; the two outputs must agree. Usage: bench/batch_vs_units.sh [build]
set -euo pipefail
build=${1:-build}
count=${COUNT:-100000}
runs=${RUNS:-3}
cli="$build/velmora-cli"
command -v units >/dev/null || { echo "batch_vs_units: GNU units is not installed" >&2; exit 1; }
[ -x "$cli" ] || { echo "batch_vs_units: $cli is not built" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
awk -v n="$count" 'BEGIN { for (i = 1; i <= n; i++) printf "%.3f\n", (i * 7919 % 100003) / 37 }' \
  >"$work/values"
awk '{ print $1 " km/hr"; print "mph" }' "$work/values" >"$work/pairs"

# Fastest of the runs, in microseconds.
fastest() {
  local input=$1 output=$2 best="" start end
  shift 2
  for ((r = 0; r < runs; r++)); do
    start=$(date +%s%N)
    "$@" <"$input" >"$output"
    end=$(date +%s%N)
    local us=$(((end - start) / 1000))
    if [ -z "$best" ] || [ "$us" -lt "$best" ]; then best=$us; fi
  done
  echo "$best"
}

cli_us=$(fastest "$work/values" "$work/cli.out" "$cli" convert Speed km/h mph)
units_us=$(fastest "$work/pairs" "$work/units.out" units -t)

lines=$(wc -l <"$work/cli.out")
[ "$lines" -eq "$count" ] || { echo "batch_vs_units: velmora-cli gave $lines lines" >&2; exit 1; }
paste "$work/cli.out" "$work/units.out" | awk -v n="$count" '
  { d = $1 - $2; if (d < 0) d = -d; if (d > 1e-4 + 1e-7 * $2) bad++ }
  END { if (NR != n || bad) { print "batch_vs_units: the results differ" > "/dev/stderr"; exit 1 } }'

awk -v a="$cli_us" -v b="$units_us" -v n="$count" -v r="$runs" 'BEGIN {
  printf "values: %d (km/h to mph), fastest of %d runs\n", n, r
  printf "velmora-cli convert: %8.1f ms  (%.2f us per value)\n", a / 1000, a / n
  printf "units -t:            %8.1f ms  (%.2f us per value)\n", b / 1000, b / n
  printf "ratio velmora-cli / units: %.3f\n", a / b
}'
