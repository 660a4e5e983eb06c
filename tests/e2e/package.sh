#!/usr/bin/env bash
# The Debian package as a user meets it: made by cpack from BUILD_DIR, checked by lintian (no
# error, no warning), installed with apt-get, started by its command on a virtual display, where
# its window must carry the desktop entry's class, and purged without a file left behind.
# Usage: package.sh BUILD_DIR OUTPUT_DIR. Exits 77 (skipped) where it may not install packages
# or where the package is installed already: the test leaves the machine as it found it.
set -euo pipefail
build=$1 output=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
apt=(apt-get -y -q -o DPkg::Lock::Timeout=300)

if [ "$(id -u)" -ne 0 ]; then echo "SKIP: installing a package needs root"; exit 77; fi
if dpkg-query -W -f='${Status}' braxo-settings 2>/dev/null | grep -q 'ok installed'; then
  echo "SKIP: braxo-settings is installed on this machine already"; exit 77
fi

# shellcheck source=../../scripts/virtual-display.sh
source "$root/scripts/virtual-display.sh"
begin_test_run
cleanup() {
  end_test_run
  if dpkg-query -W braxo-settings >/dev/null 2>&1; then
    DEBIAN_FRONTEND=noninteractive "${apt[@]}" purge braxo-settings >/dev/null
  fi
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
mkdir -p "$output"

echo "== cpack"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/braxo-settings_*.deb)

echo "== lintian $(basename "$deb")"
lintian --info "$deb" | tee "$output/package-lintian.txt"
! grep -E '^[EW]: ' "$output/package-lintian.txt" >/dev/null || fail "lintian reports errors or warnings"

echo "== apt-get install"
# Whatever else it would install, a purge would leave behind: the dependencies must be there.
others=$("${apt[@]}" --simulate install "$deb" | sed -n 's/^Inst \([^ ]*\).*/\1/p' | grep -vx braxo-settings || true)
[ -z "$others" ] || fail "the package would also install: $others"
DEBIAN_FRONTEND=noninteractive "${apt[@]}" install "$deb" >"$work/install.log" ||
  { cat "$work/install.log"; fail "apt-get install"; }
[ "$(command -v braxo-settings)" = /usr/bin/braxo-settings ] || fail "no braxo-settings on PATH"
braxo-settings --version | grep -q '^braxo-settings ' || fail "--version does not answer"
entry=/usr/share/applications/example.braxo.settings.desktop
desktop-file-validate "$entry" || fail "the installed desktop entry is not valid"
# Software centres find the program by its metadata, which names the entry as its launchable.
metainfo=/usr/share/metainfo/example.braxo.settings.metainfo.xml
appstreamcli validate --pedantic --no-net "$metainfo" | tee "$output/package-appstream.txt" ||
  fail "the installed metadata does not validate"
! grep -E '^[EW]: ' "$output/package-appstream.txt" >/dev/null || fail "appstreamcli reports errors or warnings"
grep -qF "<launchable type=\"desktop-id\">$(basename "$entry")</launchable>" "$metainfo" ||
  fail "the metadata does not launch $(basename "$entry")"
icon=$(sed -n 's/^Icon=//p' "$entry")
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
# An icon theme finds the entry's icon by name in hicolor at the sizes launchers ask for.
for size in 16 22 24 32 48 64 128 256; do
  png=/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png
  [ "$(identify -format '%m %wx%h' "$png" 2>/dev/null)" = "PNG ${size}x${size}" ] || fail "no $size px icon $png"
done

echo "== start braxo-settings"
start_virtual_display
(cd / && exec braxo-settings) >"$work/program.log" 2>&1 &
program=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --classname '^braxo-settings$' | head -1) ||
  { cat "$work/program.log"; fail "no window of class braxo-settings"; }
[ "$(xdotool getwindowname "$window")" = Setup ] || fail "the window is not the Setup window"
xprop -id "$window" WM_CLASS | grep -qF "\"$wm_class\"" || fail "WM_CLASS does not name $wm_class"
sleep 1
import -window root "$output/package-started.png"
# Printing loads its part of the program from beside the installed command: Ctrl+P, in whichever
# of the program's windows has the keyboard, opens the desktop's print dialog.
xdotool key ctrl+p
timeout 20 xdotool search --sync --onlyvisible --name '^Print$' >/dev/null ||
  { import -window root "$output/package-print.png"; fail "Ctrl+P opened no print dialog"; }
kill "$program"
wait "$program" 2>/dev/null || true
program=

echo "== apt-get purge"
DEBIAN_FRONTEND=noninteractive "${apt[@]}" purge braxo-settings >"$work/purge.log" ||
  { cat "$work/purge.log"; fail "apt-get purge"; }
left=$(dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\.||' | grep -v '/$' | while read -r f; do
  [ -e "$f" ] && echo "$f"; done || true)
[ -z "$left" ] || fail "files left after purge: $left"
status=$(dpkg-query -W -f='${Status}' braxo-settings 2>/dev/null || true)
[ -z "$status" ] || [[ $status == *not-installed ]] || fail "dpkg still knows the package: $status"
echo "PASS"
