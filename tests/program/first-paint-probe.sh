#!/usr/bin/env bash
# The program that users run takes no input from the environment: given the variable that the
# start-up benchmark once set, it keeps running. The benchmark's own build of it, with the
# first-paint probe, reports its first paint and ends by itself.
# Usage: first-paint-probe.sh SETTINGS SETTINGS_FIRST_PAINT
set -u
program=$1 probed=$2
export QT_QPA_PLATFORM=offscreen

output=$(SETTINGS_BENCH_FIRST_PAINT=1 timeout 5 "$program" 2>&1)
status=$?
if [ "$status" -ne 124 ] || grep -q "first-paint" <<<"$output"; then
  echo "$program ended by itself (status $status) or reported a paint:"
  echo "$output"
  exit 1
fi

output=$(timeout 60 "$probed" 2>&1)
status=$?
if [ "$status" -ne 0 ] || ! grep -qE "^first-paint [0-9]+$" <<<"$output"; then
  echo "$probed gave no first-paint line and status 0 (status $status):"
  echo "$output"
  exit 1
fi
echo "the program ran on; the benchmark build reported: $(grep first-paint <<<"$output")"
