#!/usr/bin/env bash
# How long the desktop's search waits for velmora-search-provider: a call while it is not
# running (D-Bus starts it, it answers) against the same call to it running, each through one
# dbus-send process, on a session bus of this script's own. RUNS starts; medians.
set -euo pipefail
build=${1:-build}
runs=${RUNS:-20}
provider=$(realpath "$build/velmora-search-provider")
name=example.velmora.Standard.SearchProvider
bus=$(mktemp -d "${TMPDIR:-/tmp}/velmora-bus-XXXXXX")
daemon=''
cleanup() {
  [ -z "$daemon" ] || kill "$daemon"
  rm -rf "$bus"
}
trap cleanup EXIT
mkdir "$bus/services"
printf '[D-BUS Service]\nName=%s\nExec=%s\n' "$name" "$provider" >"$bus/services/$name.service"
printf '%s\n' '<busconfig>' '  <type>session</type>' "  <listen>unix:path=$bus/socket</listen>" \
  "  <servicedir>$bus/services</servicedir>" \
  '  <policy context="default"><allow send_destination="*" eavesdrop="true"/>' \
  '    <allow eavesdrop="true"/><allow own="*"/></policy>' '</busconfig>' >"$bus/bus.conf"
{ read -r address && read -r daemon; } < <(dbus-daemon --config-file="$bus/bus.conf" --fork \
  --print-address=1 --print-pid=1 2>/dev/null)
export DBUS_SESSION_BUS_ADDRESS=$address

ask() {
  dbus-send --session --print-reply --dest="$name" /example/velmora/Standard/SearchProvider \
    org.gnome.Shell.SearchProvider2.GetInitialResultSet array:string:100,km/h,to,mph >/dev/null
}
bus_call() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / "org.freedesktop.DBus.$1" \
    "string:$name" 2>/dev/null
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

first=() running=()
for ((i = 0; i < runs; i++)); do
  start=$(date +%s%N); ask; middle=$(date +%s%N); ask; end=$(date +%s%N)
  first+=($(((middle - start) / 1000))) running+=($(((end - middle) / 1000)))
  # The provider this run started is ended by its process id before the next run.
  pid=$(bus_call GetConnectionUnixProcessID | awk '/uint32/ { print $2 }')
  kill "$pid"
  while bus_call NameHasOwner | grep -q true; do sleep 0.01; done
done
first_us=$(printf '%s\n' "${first[@]}" | median)
running_us=$(printf '%s\n' "${running[@]}" | median)
echo "first call, provider started by D-Bus: ${first_us} us"
echo "call to the running provider:          ${running_us} us"
echo "start-up of the provider:              $((first_us - running_us)) us"
