#!/usr/bin/env bash
# Wall time of one whole `velmora-cli convert` process against GNU units doing the same
# conversion (100 km/h in mph; units spells the hour "hr"), each started RUNS times in a row.
set -euo pipefail
build=${1:-build}
runs=${RUNS:-300}
cli="$build/velmora-cli"
command -v units >/dev/null || { echo "cli_vs_units: GNU units is not installed" >&2; exit 1; }

time_runs() {
  local start end
  start=$(date +%s%N)
  for ((i = 0; i < runs; i++)); do "$@" >/dev/null; done
  end=$(date +%s%N)
  echo $(((end - start) / runs / 1000))
}

"$cli" convert Speed km/h mph 100 >/dev/null
units -t '100 km/hr' mph >/dev/null
cli_us=$(time_runs "$cli" convert Speed km/h mph 100)
units_us=$(time_runs units -t '100 km/hr' mph)
echo "velmora-cli convert: ${cli_us} us per run"
echo "units -t:            ${units_us} us per run"
awk -v a="$cli_us" -v b="$units_us" 'BEGIN { printf "ratio velmora-cli / units: %.2f\n", a / b }'
