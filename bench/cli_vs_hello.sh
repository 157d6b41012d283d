#!/usr/bin/env bash
# Wall time of one whole velmora-cli process for each command against a C++ hello world built
# with the same flags (bench/hello_world.cpp). The two start in turn, RUNS times (default 300)
# per command, so that a change in the machine's load meets both alike; the medians of their
# times count. Each command prints what the screen shows; none reads standard input.
# Usage: bench/cli_vs_hello.sh [build]
set -euo pipefail
build=${1:-build}
runs=${RUNS:-300}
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

# Microseconds since the epoch, without starting a program.
now() { local t=${EPOCHREALTIME/[.,]/}; echo "$t"; }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

printf '%-40s %8s %8s %6s\n' "velmora-cli command" "us" "hello" "ratio"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for command in "${commands[@]}"; do
  read -r -a words <<<"$command"
  "$cli" "${words[@]}" >/dev/null 2>&1 </dev/null || true
done
# Round by round through all commands, so that a spell of load falls on every command alike and
# not on the few measured during it. Both programs get the same redirections.
for ((i = 0; i < runs; i++)); do
  for k in "${!commands[@]}"; do
    read -r -a words <<<"${commands[k]}"
    t0=$(now)
    "$hello" >/dev/null 2>&1 </dev/null || true
    t1=$(now)
    "$cli" "${words[@]}" >/dev/null 2>&1 </dev/null || true
    t2=$(now)
    echo $((t1 - t0)) >>"$work/hello.$k"
    echo $((t2 - t1)) >>"$work/cli.$k"
  done
done
worst=0
for k in "${!commands[@]}"; do
  c=$(median <"$work/cli.$k")
  h=$(median <"$work/hello.$k")
  ratio=$(awk -v a="$c" -v b="$h" 'BEGIN { printf "%.2f", a / b }')
  worst=$(awk -v a="$ratio" -v b="$worst" 'BEGIN { print (a > b) ? a : b }')
  printf '%-40s %8d %8d %6s\n' "${commands[k]}" "$c" "$h" "$ratio"
done
echo "highest ratio velmora-cli / hello world: $worst"
