#!/usr/bin/env bash
# scripts/screenshot.sh PROGRAM OUTPUT.png: runs PROGRAM on a virtual display and saves a screenshot.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=virtual-display.sh
source "$here/virtual-display.sh"
start_virtual_display
trap stop_virtual_display EXIT
"$1" &
program=$!
sleep "${SCREENSHOT_DELAY:-3}"
import -window root "$2"
kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true
