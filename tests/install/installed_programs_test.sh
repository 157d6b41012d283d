#!/usr/bin/env bash
# Installs the build under a fresh prefix (or unpacks its Debian package into a fresh root), then
# checks that every file lies in its usual place, that the desktop entry, the AppStream file and
# the manual page are valid, that the installed programs run and that every data file is found
# there (the translations among them), also once the whole prefix has moved elsewhere.
# Usage: installed_programs_test.sh CMAKE BUILD_DIR SOURCE_DIR DATA_PATH_PROBE [PACKAGE.deb]
set -euo pipefail
cmake=$1 build=$2 source=$3 probe=$4 package=${5:-}

fail() {
  echo "installed_programs_test: $*" >&2
  exit 1
}

# /proc/self/exe names the real path, so the prefix is compared as one too.
root=$(realpath "$(mktemp -d "${TMPDIR:-/tmp}/velmora-install-XXXXXX")")
trap 'rm -rf "$root"' EXIT
# The programs' settings and single-instance socket stay in here, wherever this runs.
mkdir -m 700 "$root/runtime"
export XDG_CONFIG_HOME="$root/config" XDG_RUNTIME_DIR="$root/runtime"

names=()
for file in "$source"/data/*.dat; do names+=("$(basename "$file")"); done
[ ${#names[@]} -gt 0 ] || fail "no data files in $source/data"
# The translations, compiled from translations/velmora_LANG.ts.
built=(wLabels.rcc wPlugs.rcc)
for file in "$source"/translations/velmora_*.ts; do built+=("$(basename "$file" .ts).qm"); done
[ ${#built[@]} -gt 2 ] || fail "no translations in $source/translations"

id=example.velmora.Standard
installed=(bin/velmora bin/velmora-cli libexec/velmora/velmora-rate-fetch
  "share/applications/$id.desktop"
  "share/metainfo/$id.metainfo.xml" share/icons/hicolor/scalable/apps/velmora.svg
  share/man/man1/velmora-cli.1.gz)
for name in "${names[@]}" "${built[@]}"; do installed+=("share/velmora/$name"); done

if [ -n "$package" ]; then
  listing=$(dpkg-deb --contents "$package") || fail "$package is no Debian package"
  for path in "${installed[@]}"; do
    grep -q " \./usr/$path\$" <<<"$listing" || fail "the package lacks /usr/$path"
  done
  depends=$(dpkg-deb --field "$package" Depends)
  for needed in libqt6widgets6 qt6-qpa-plugins libqt6svg6; do
    [[ "$depends" == *"$needed"* ]] || fail "the package does not depend on $needed"
  done
  dpkg-deb -x "$package" "$root/unpacked"
  mv "$root/unpacked/usr" "$root/prefix"
else
  "$cmake" --install "$build" --prefix "$root/prefix" >/dev/null
fi

check_files() {
  local prefix=$1 path warnings
  for path in "${installed[@]}"; do [ -f "$prefix/$path" ] || fail "$path is not installed"; done
  desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "invalid desktop entry"
  appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
    fail "invalid AppStream file"
  warnings=$(gzip -dc "$prefix/share/man/man1/velmora-cli.1.gz" | groff -man -Tutf8 -ww -z 2>&1)
  [ -z "$warnings" ] || fail "the manual page does not render cleanly: $warnings"
  # Every command the tool lists is in the manual page's synopsis.
  local page command
  page=$(gzip -dc "$prefix/share/man/man1/velmora-cli.1.gz")
  for command in $("$prefix/bin/velmora-cli" 2>&1 | sed -n 's/^.*velmora-cli \([a-z]*\).*$/\1/p'); do
    grep -qx "\.B velmora-cli $command" <<<"$page" || fail "the manual page lacks '$command'"
  done
}

# Every data file lies in PREFIX/share/velmora and a program in PREFIX/bin finds it there.
check_data() {
  local prefix=$1 name found
  cp "$probe" "$prefix/bin/data_path_probe"
  for name in "${names[@]}"; do
    cmp -s "$source/data/$name" "$prefix/share/velmora/$name" || fail "$name is not installed"
    found=$("$prefix/bin/data_path_probe" "$name")
    [ "$found" = "$prefix/share/velmora/$name" ] || fail "$name found at '$found' in $prefix"
  done
  # The picture libraries and the translations are built, not copied from data/.
  for name in "${built[@]}"; do
    cmp -s "$build/$name" "$prefix/share/velmora/$name" || fail "$name is not installed"
    found=$("$prefix/bin/data_path_probe" "$name")
    [ "$found" = "$prefix/share/velmora/$name" ] || fail "$name found at '$found' in $prefix"
  done
  rm "$prefix/bin/data_path_probe"
}

check_programs() {
  local prefix=$1 out
  [ -x "$prefix/libexec/velmora/velmora-rate-fetch" ] || fail "no rate download program"
  out=$("$prefix/bin/velmora-cli" convert Speed km/h mph 100) || fail "velmora-cli failed"
  [ "$out" = "62.1371" ] || fail "velmora-cli printed '$out'"
  # The window paints once and quits; the limit only keeps a hung start from blocking the run.
  out=$(QT_QPA_PLATFORM=offscreen VELMORA_STARTUP_PROBE=1 timeout 60 "$prefix/bin/velmora") ||
    fail "velmora did not start"
  [[ "$out" == first-paint\ * ]] || fail "velmora printed '$out'"
}

check_files "$root/prefix"
check_data "$root/prefix"
check_programs "$root/prefix"
mv "$root/prefix" "$root/moved"
check_data "$root/moved"
check_programs "$root/moved"
