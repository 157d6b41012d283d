#!/usr/bin/env bash
# Installs the build under a fresh prefix (or unpacks its Debian package into a fresh root), then
# checks that every file lies in its usual place, that the desktop entry, the AppStream file and
# the manual page are valid, that the installed programs run and that every data file is found
# there (the translations among them), also once the whole prefix has moved elsewhere, and that
# the search provider answers on a session bus (started by D-Bus from the installed service file
# after `cmake --install`).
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
search=$id.SearchProvider
installed=(bin/velmora bin/velmora-cli libexec/velmora/velmora-rate-fetch
  libexec/velmora/velmora-search-provider libexec/velmora/velmora-svg-drawing.so
  "share/dbus-1/services/$search.service"
  "share/gnome-shell/search-providers/$search.ini" "share/krunner/dbusplugins/$search.desktop"
  "share/applications/$id.desktop"
  "share/metainfo/$id.metainfo.xml" share/icons/hicolor/scalable/apps/velmora.svg
  share/man/man1/velmora.1.gz share/man/man1/velmora-cli.1.gz share/doc/velmora/copyright
  share/doc/velmora/changelog.gz share/bash-completion/completions/velmora-cli)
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
  twice=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//' | sort | uniq -d)
  [ -z "$twice" ] || fail "the package names $twice twice among its dependencies"
  dpkg-deb -x "$package" "$root/unpacked"
  mv "$root/unpacked/usr" "$root/prefix"
else
  "$cmake" --install "$build" --prefix "$root/prefix" >/dev/null
fi

check_files() {
  local prefix=$1 exec_prefix=$2 path warnings
  for path in "${installed[@]}"; do [ -f "$prefix/$path" ] || fail "$path is not installed"; done
  desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "invalid desktop entry"
  grep -qx "Exec=$exec_prefix/libexec/velmora/velmora-search-provider" \
    "$prefix/share/dbus-1/services/$search.service" || fail "the D-Bus service starts no provider"
  appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
    fail "invalid AppStream file"
  local manual
  for manual in velmora velmora-cli; do
    warnings=$(gzip -dc "$prefix/share/man/man1/$manual.1.gz" | groff -man -Tutf8 -ww -z 2>&1)
    [ -z "$warnings" ] || fail "the manual page of $manual does not render cleanly: $warnings"
    # Words that a macro ran together (".BR a b c d" alternates fonts with no blank between)
    # show as one long word; only an address is that long.
    warnings=$(gzip -dc "$prefix/share/man/man1/$manual.1.gz" | groff -man -Tutf8 -P-cbou |
      tr -s ' ' '\n' | awk '!/\// && length > 40')
    [ -z "$warnings" ] || fail "the manual page of $manual runs words together: $warnings"
  done
  # Every command the tool lists is in the manual page's synopsis (the options are named there
  # in their own line; a query has no command word).
  local page command
  page=$(gzip -dc "$prefix/share/man/man1/velmora-cli.1.gz")
  local section
  for section in "EXIT STATUS" ENVIRONMENT FILES; do
    grep -qx "\.SH $section" <<<"$page" || fail "the manual page of velmora-cli has no $section"
  done
  for command in $("$prefix/bin/velmora-cli" 2>&1 | sed -n 's/^.*velmora-cli \([a-z][a-z]*\).*$/\1/p'); do
    grep -qx "\.B velmora-cli $command" <<<"$page" || fail "the manual page lacks '$command'"
  done
  grep -qx '\.BR \\-\\-help " | " \\-\\-version' <<<"$page" || fail "the manual page lacks --help"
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

# The search provider answers a query on a session bus of this script's own: started by D-Bus
# from its service file where that names this prefix (`activate`), else by hand.
check_search() {
  local prefix=$1 activate=$2 bus address daemon provider='' out
  bus=$(mktemp -d "$root/bus-XXXXXX")
  mkdir "$bus/services"
  if [ "$activate" = activate ]; then
    cp "$prefix/share/dbus-1/services/$search.service" "$bus/services/"
  fi
  printf '%s\n' '<busconfig>' '  <type>session</type>' "  <listen>unix:path=$bus/socket</listen>" \
    "  <servicedir>$bus/services</servicedir>" \
    '  <policy context="default"><allow send_destination="*" eavesdrop="true"/>' \
    '    <allow eavesdrop="true"/><allow own="*"/></policy>' \
    '</busconfig>' >"$bus/bus.conf"
  { read -r address && read -r daemon; } < <(dbus-daemon --config-file="$bus/bus.conf" --fork \
    --print-address=1 --print-pid=1 2>/dev/null) || fail "dbus-daemon did not start"
  export DBUS_SESSION_BUS_ADDRESS=$address
  if [ "$activate" != activate ]; then
    "$prefix/libexec/velmora/velmora-search-provider" &
    provider=$!
    for _ in $(seq 100); do
      dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.NameHasOwner "string:$search" 2>/dev/null | grep -q true && break
      sleep 0.05
    done
  fi
  out=$(timeout 20 dbus-send --session --print-reply --dest="$search" \
    /example/velmora/Standard/SearchProvider org.gnome.Shell.SearchProvider2.GetInitialResultSet \
    array:string:100,EUR,to,USD 2>&1) || true
  unset DBUS_SESSION_BUS_ADDRESS
  kill "$daemon"
  # The provider ends with its bus.
  [ -z "$provider" ] || wait "$provider" || true
  [[ "$out" == *"string \"USD"$'\t'"100 EUR to USD\""* ]] ||
    fail "the search provider in $prefix answered '$out'"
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

if [ -n "$package" ]; then
  check_files "$root/prefix" /usr
  check_search "$root/prefix" by-hand
else
  check_files "$root/prefix" "$root/prefix"
  check_search "$root/prefix" activate
fi
check_data "$root/prefix"
check_programs "$root/prefix"
mv "$root/prefix" "$root/moved"
check_data "$root/moved"
check_programs "$root/moved"
check_search "$root/moved" by-hand
