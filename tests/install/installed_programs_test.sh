#!/usr/bin/env bash
# Installs the build under a fresh prefix, then checks that the installed programs run and that
# every data file is found there, also once the whole prefix has moved elsewhere.
# Usage: installed_programs_test.sh CMAKE BUILD_DIR SOURCE_DIR DATA_PATH_PROBE
set -euo pipefail
cmake=$1 build=$2 source=$3 probe=$4

fail() {
  echo "installed_programs_test: $*" >&2
  exit 1
}

# /proc/self/exe names the real path, so the prefix is compared as one too.
root=$(realpath "$(mktemp -d "${TMPDIR:-/tmp}/velmora-install-XXXXXX")")
trap 'rm -rf "$root"' EXIT
"$cmake" --install "$build" --prefix "$root/prefix" >/dev/null

names=()
for file in "$source"/data/*.dat; do names+=("$(basename "$file")"); done
[ ${#names[@]} -gt 0 ] || fail "no data files in $source/data"

# Every data file lies in PREFIX/share/velmora and a program in PREFIX/bin finds it there.
check_data() {
  local prefix=$1 name found
  cp "$probe" "$prefix/bin/data_path_probe"
  for name in "${names[@]}"; do
    cmp -s "$source/data/$name" "$prefix/share/velmora/$name" || fail "$name is not installed"
    found=$("$prefix/bin/data_path_probe" "$name")
    [ "$found" = "$prefix/share/velmora/$name" ] || fail "$name found at '$found' in $prefix"
  done
  # The picture libraries are built, not copied from data/.
  for name in wLabels.rcc wPlugs.rcc; do
    cmp -s "$build/$name" "$prefix/share/velmora/$name" || fail "$name is not installed"
    found=$("$prefix/bin/data_path_probe" "$name")
    [ "$found" = "$prefix/share/velmora/$name" ] || fail "$name found at '$found' in $prefix"
  done
  rm "$prefix/bin/data_path_probe"
}

check_programs() {
  local prefix=$1 out
  [ -f "$prefix/share/applications/velmora.desktop" ] || fail "no desktop file"
  [ -f "$prefix/share/icons/hicolor/scalable/apps/velmora.svg" ] || fail "no icon"
  [ -x "$prefix/libexec/velmora/velmora-rate-fetch" ] || fail "no rate download program"
  out=$("$prefix/bin/velmora-cli" convert Speed km/h mph 100) || fail "velmora-cli failed"
  [ "$out" = "62.1371" ] || fail "velmora-cli printed '$out'"
  # The window paints once and quits; the limit only keeps a hung start from blocking the run.
  out=$(QT_QPA_PLATFORM=offscreen VELMORA_STARTUP_PROBE=1 timeout 60 "$prefix/bin/velmora") ||
    fail "velmora did not start"
  [[ "$out" == first-paint\ * ]] || fail "velmora printed '$out'"
}

check_data "$root/prefix"
check_programs "$root/prefix"
mv "$root/prefix" "$root/moved"
check_data "$root/moved"
check_programs "$root/moved"
