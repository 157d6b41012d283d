#!/usr/bin/env bash
# Start-up time of velmora: from process start to the first painted converter screen, as the
# median of several runs. Uses the X display in $DISPLAY when set, else Xvfb if installed, else
# the offscreen platform. Usage: bench/startup.sh [path/to/velmora] [runs]
set -euo pipefail

program=${1:-"$(dirname "$0")/../build/velmora"}
runs=${2:-9}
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

mkdir -m 700 "$work/runtime"
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" VELMORA_STARTUP_PROBE=1

times=()
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  painted=$("$program" 2>/dev/null | sed -n 's/^first-paint //p')
  [ -n "$painted" ] || { echo "startup: no first paint reported" >&2; exit 1; }
  times+=($(((painted - start) / 1000)))
done

sorted=($(printf '%s\n' "${times[@]}" | sort -n))
median=${sorted[$((runs / 2))]}
echo "runs: $runs  (us) ${sorted[*]}"
printf 'median start-up to first paint: %d.%03d ms\n' $((median / 1000)) $((median % 1000))
