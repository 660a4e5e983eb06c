#!/usr/bin/env bash
# The program under a light and a dark Qt theme, as a user sets one with qt6ct (the "darker"
# colour scheme, Fusion style): the help window's drawn face must have the colour Qt gives its own
# menu bar, light or dark as the theme is, so that nothing looks patchy.
# Usage: theme.sh PROGRAM OUTPUT_DIR light|dark
set -euo pipefail
settings=$1 output=$2 theme=$3
root=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=../../scripts/virtual-display.sh
source "$root/scripts/virtual-display.sh"
begin_test_run
trap end_test_run EXIT
fail() { echo "FAIL: $*"; exit 1; }
mkdir -p "$output"

environment=(-u QT_QPA_PLATFORMTHEME -u QT_STYLE_OVERRIDE)
if [ "$theme" = dark ]; then
  mkdir -p "$work/config/qt6ct"
  printf '[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\ncustom_palette=true\nstyle=Fusion\n' \
    >"$work/config/qt6ct/qt6ct.conf"
  environment+=(XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORMTHEME=qt6ct)
fi

start_virtual_display
env "${environment[@]}" "$settings" >"$work/program.log" 2>&1 &
program=$!
help=$(timeout 20 xdotool search --sync --onlyvisible --name '^Instructions for Settings utility$' | head -1) ||
  fail "the help window did not show"
main=$(xdotool search --onlyvisible --name '^Setup$' | head -1)
sleep 1
shot="$output/theme-$theme.png"
import -window root "$shot"

# The colour at a point of a window's client area, and its brightness.
colour_at() {  # WINDOW X Y; negative X or Y count from the right or bottom
  local left top width height x=$2 y=$3
  read -r left top width height < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ {l=$NF}
    /Absolute upper-left Y/ {t=$NF} /Width:/ {w=$NF} /Height:/ {h=$NF} END {print l, t, w, h}')
  [ "$x" -lt 0 ] && x=$((width + x))
  [ "$y" -lt 0 ] && y=$((height + y))
  convert "$shot" -format "%[fx:int(255*p{$((left + x)),$((top + y))}.r)] %[fx:int(255*p{$((left + x)),$((top + y))}.g)] %[fx:int(255*p{$((left + x)),$((top + y))}.b)]" info:
}
read -r fr fg fb <<<"$(colour_at "$help" 6 -12)"      # the help window's face, beside its Start button
read -r mr mg mb <<<"$(colour_at "$main" -4 4)"      # Qt's menu bar at the right end of the main window
echo "help window face: $fr $fg $fb; menu bar: $mr $mg $mb"
brightness=$(((fr + fg + fb) / 3))
if [ "$theme" = dark ]; then [ "$brightness" -lt 96 ] || fail "the drawn face stays light under a dark theme"
else [ "$brightness" -gt 160 ] || fail "the drawn face is dark under a light theme"; fi
for pair in "$fr $mr" "$fg $mg" "$fb $mb"; do
  set -- $pair
  [ $(($1 > $2 ? $1 - $2 : $2 - $1)) -le 8 ] || fail "the drawn face differs from Qt's own menu bar"
done
echo "PASS"
