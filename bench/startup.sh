#!/usr/bin/env bash
# Start-up of velmora against a bare Qt window (bench/bare_window.cpp, same flags, same probe):
# from process start to the first painted screen, and the resident memory and processor time
# (all threads) then, as medians of ROUNDS interleaved rounds (default 15), each program with a
# home of its own. On a loaded machine the processor time varies less than the wall time. Uses the X display
# in $DISPLAY when set, else Xvfb if installed, else the offscreen platform.
# Usage: bench/startup.sh [build] [rounds]
set -euo pipefail

build=${1:-"$(dirname "$0")/../build"}
rounds=${2:-15}
programs=("$build/velmora" "$build/bench/bare_window")
for program in "${programs[@]}"; do
  [ -x "$program" ] || { echo "startup: $program is not built (make bench builds it)" >&2; exit 1; }
done
work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  if command -v Xvfb >/dev/null 2>&1; then
    # Xvfb picks a free display itself and writes its number once it accepts clients.
    Xvfb -displayfd 3 -screen 0 480x800x24 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
      grep -q '^[0-9][0-9]*$' "$work/display" && break
      kill -0 "$xvfb_pid" 2>/dev/null || break
      sleep 0.05
    done
    if ! grep -q '^[0-9][0-9]*$' "$work/display"; then
      echo "startup: Xvfb did not start; its output:" >&2
      cat "$work/xvfb.log" >&2
      exit 1
    fi
    export DISPLAY=":$(head -n 1 "$work/display")"
  else
    export QT_QPA_PLATFORM=offscreen
  fi
fi
export VELMORA_STARTUP_PROBE=1

# One start of program number $1 in its own home; appends its figures to its lists.
start_once() {
  local i=$1 home="$work/home$1" start out painted
  if [ ! -d "$home" ]; then mkdir -p "$home/config" && mkdir -m 700 "$home/runtime"; fi
  start=$(date +%s%N)
  out=$(HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/runtime" \
    "${programs[$i]}" 2>/dev/null)
  painted=$(sed -n 's/^first-paint //p' <<<"$out")
  [ -n "$painted" ] || { echo "startup: ${programs[$i]} reported no first paint" >&2; exit 1; }
  echo "$(((painted - start) / 1000))" >>"$work/times$i"
  sed -n 's/^resident-kib //p' <<<"$out" >>"$work/memory$i"
  sed -n 's/^cpu-us //p' <<<"$out" >>"$work/cpu$i"
}

# Alternating which goes first, so that neither always starts on a warmer machine.
for ((r = 0; r < rounds; r++)); do
  if ((r % 2 == 0)); then start_once 0; start_once 1; else start_once 1; start_once 0; fi
done

median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
minimum() { sort -n "$1" | head -n 1; }
for i in 0 1; do
  printf '%-12s first paint %6.1f ms (min %5.1f), resident %5.1f MiB, processor %5.1f ms\n' \
    "$(basename "${programs[$i]}")" "$(median "$work/times$i" | awk '{ print $1 / 1000 }')" \
    "$(minimum "$work/times$i" | awk '{ print $1 / 1000 }')" \
    "$(median "$work/memory$i" | awk '{ print $1 / 1024 }')" \
    "$(median "$work/cpu$i" | awk '{ print $1 / 1000 }')"
done
awk -v a="$(median "$work/times0")" -v b="$(median "$work/times1")" \
  -v c="$(median "$work/memory0")" -v d="$(median "$work/memory1")" \
  -v e="$(median "$work/cpu0")" -v f="$(median "$work/cpu1")" -v n="$rounds" 'BEGIN {
  printf "velmora / bare window, medians of %d interleaved rounds: ", n
  printf "time %.2f, memory %.2f, processor %.2f\n", a / b, c / d, e / f }'
