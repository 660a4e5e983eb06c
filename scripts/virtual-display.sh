#!/usr/bin/env bash
# Sourced: starts Xvfb with openbox on a free display number and exports DISPLAY.
# stop_virtual_display ends both; begin_test_run and end_test_run frame a test script.
start_virtual_display() {
  local number
  for number in $(seq 90 199); do
    [ -e "/tmp/.X${number}-lock" ] || [ -e "/tmp/.X11-unix/X${number}" ] || break
  done
  Xvfb ":${number}" -screen 0 "${1:-1280x800}x24" -nolisten tcp >/dev/null 2>&1 &
  XVFB_PID=$!
  export DISPLAY=":${number}"
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  openbox >/dev/null 2>&1 &
  OPENBOX_PID=$!
  sleep 0.5
}
stop_virtual_display() {
  kill "${OPENBOX_PID:-}" "${XVFB_PID:-}" 2>/dev/null || true
  wait "${OPENBOX_PID:-}" "${XVFB_PID:-}" 2>/dev/null || true
}

# A test script's run: a scratch folder ($work) and the program the script starts in the
# background ($program, its process id), both ended with the display by end_test_run.
begin_test_run() {
  work=$(mktemp -d)
  program=
}
end_test_run() {
  [ -z "$program" ] || kill "$program" 2>/dev/null || true
  stop_virtual_display
  rm -rf "$work"
}
