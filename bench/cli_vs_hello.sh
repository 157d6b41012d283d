#!/usr/bin/env bash
# Wall time of one whole velmora-cli process for each command against a C++ hello world built
# with the same flags (bench/hello_world.cpp): RUNS starts in a row (default 200) of each, the two
# interleaved ROUNDS times (default 5); the median round counts. Each command prints what the
# screen shows; none reads standard input. Usage: bench/cli_vs_hello.sh [build]
set -euo pipefail
build=${1:-build}
runs=${RUNS:-200}
rounds=${ROUNDS:-5}
cli="$build/velmora-cli"
hello="$build/bench/hello_world"
for program in "$cli" "$hello"; do
  [ -x "$program" ] || { echo "cli_vs_hello: $program is not built (make bench builds it)" >&2; exit 1; }
done

commands=(
  "categories"
  "units Speed"
  "convert Speed km/h mph 100"
  "rates"
  "currency 100 EUR USD JPY GBP CHF"
  "circle 2 --radius 2 --angle 90"
  "area 4 --base 5 --height 3"
  "electrical 0 --watts 100 --ohms 4"
  "days 1900-01-01 2000-01-01"
  "windchill -10 c 20 kmh"
  "bmi metric 70 1.75"
  "tip 100 18 4"
  "base dec 255"
  "sexagesimal 45.258333"
  "price 3.49 12"
  "reference"
)
for topic in $("$cli" reference | awk '{ print $1 }'); do commands+=("reference $topic"); done

# Microseconds per start of "$@", RUNS starts in a row.
per_run() {
  local start end
  start=$(date +%s%N)
  for ((i = 0; i < runs; i++)); do "$@" >/dev/null 2>&1 </dev/null || true; done
  end=$(date +%s%N)
  echo $(((end - start) / runs / 1000))
}
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

printf '%-40s %8s %8s %6s\n' "velmora-cli command" "us" "hello" "ratio"
worst=0
for command in "${commands[@]}"; do
  read -r -a words <<<"$command"
  "$cli" "${words[@]}" >/dev/null 2>&1 </dev/null || true
  cli_times=() hello_times=()
  for ((r = 0; r < rounds; r++)); do
    hello_times+=("$(per_run "$hello")")
    cli_times+=("$(per_run "$cli" "${words[@]}")")
  done
  c=$(median "${cli_times[@]}")
  h=$(median "${hello_times[@]}")
  ratio=$(awk -v a="$c" -v b="$h" 'BEGIN { printf "%.2f", a / b }')
  worst=$(awk -v a="$ratio" -v b="$worst" 'BEGIN { print (a > b) ? a : b }')
  printf '%-40s %8d %8d %6s\n' "$command" "$c" "$h" "$ratio"
done
echo "highest ratio velmora-cli / hello world: $worst"
