#!/usr/bin/env bash
# Wall time of one whole `velmora-cli "100 km/h to mph"` process against
# `velmora-cli convert Speed km/h mph 100`, each started RUNS times, interleaved in rounds of ten
# so that a change of load on the machine weighs on both alike.
set -euo pipefail
build=${1:-build}
runs=${RUNS:-300}
cli="$build/velmora-cli"

query_ns=0 convert_ns=0
"$cli" "100 km/h to mph" >/dev/null
"$cli" convert Speed km/h mph 100 >/dev/null
for ((round = 0; round < runs / 10; round++)); do
  start=$(date +%s%N)
  for ((i = 0; i < 10; i++)); do "$cli" "100 km/h to mph" >/dev/null; done
  middle=$(date +%s%N)
  for ((i = 0; i < 10; i++)); do "$cli" convert Speed km/h mph 100 >/dev/null; done
  end=$(date +%s%N)
  query_ns=$((query_ns + middle - start))
  convert_ns=$((convert_ns + end - middle))
done
count=$((runs / 10 * 10))
echo "velmora-cli \"100 km/h to mph\":         $((query_ns / count / 1000)) us per run"
echo "velmora-cli convert Speed km/h mph 100: $((convert_ns / count / 1000)) us per run"
awk -v a="$query_ns" -v b="$convert_ns" 'BEGIN { printf "ratio query / convert: %.2f\n", a / b }'
