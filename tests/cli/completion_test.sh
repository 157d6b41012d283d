#!/bin/bash
# The bash completion of velmora-cli, in a real interactive bash: the words it offers after a
# command line, as bash would ask for them with COMP_WORDS and COMP_CWORD.
# Usage: completion_test.sh COMPLETION_FILE VELMORA_CLI
set -euo pipefail

completion=$1
cli=$2
status=0

offered() {
  bash --norc --noprofile -i 2>/dev/null -s -- "$completion" "$cli" "$@" <<'SCRIPT'
source "$1"
cli=$2
shift 2
complete -p velmora-cli >/dev/null || exit 1
COMP_WORDS=("$cli" "$@")
COMP_CWORD=$#
_velmora_cli
printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd' '
SCRIPT
}

expect() {
  local want=$1 got
  shift
  got=$(offered "$@")
  if [ "$got" != "$want" ]; then
    echo "completion_test: velmora-cli $* offers '$got', expected '$want'" >&2
    status=1
  fi
}

expect "categories circle convert currency" c
expect "--decimals --group --help --raw" convert Speed km/h mph --
expect "Speed" convert Sp
expect 'Fuel\ Consumption' convert Fu
expect 'mpg\ \(UK\) mpg\ \(US\)' convert 'Fuel\ Consumption' mpg
expect 'mpg\ \(UK\) mpg\ \(US\)' convert '"Fuel Consumption"' l/100km mpg
# An option's value is no word of its own; after "--" every word is one.
expect "m/s mach mph mps" convert Speed --decimals 2 km/h m
expect "" convert Speed km/h -- mph m
expect "USD" currency 100 EUR US
expect "" currency 10
expect "--radians --radius" circle 0 --ra
expect "hex" base he
expect "Temperature" units Te
exit $status
