#!/usr/bin/env bash
# The program's command line, with no display at all: --help and --version answer on standard
# output and exit 0 without opening a window; an unknown option or a stray argument is reported on
# standard error with exit status 2; Qt's own options are left to Qt.
# Usage: command-line.sh PROGRAM
set -uo pipefail
program=$1
failures=0

# expect STATUS STDOUT_PATTERN STDERR_PATTERN [ENV=VALUE ...] -- ARGUMENTS...
# The patterns are extended regular expressions over the whole output; an empty one takes anything.
expect() {
  local status=$1 stdout_pattern=$2 stderr_pattern=$3
  shift 3
  local environment=()
  while [ "$1" != -- ]; do environment+=("$1"); shift; done
  shift
  local stdout stderr got errors
  errors=$(mktemp)
  stdout=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${environment[@]}" \
    timeout 5 "$program" "$@" 2>"$errors")
  got=$?
  stderr=$(cat "$errors")
  rm -f "$errors"
  if [ "$got" -ne "$status" ] || ! [[ $stdout =~ $stdout_pattern ]] || ! [[ $stderr =~ $stderr_pattern ]]; then
    echo "FAIL: '$*' gave status $got"
    echo "  stdout: $stdout"
    echo "  stderr: $stderr"
    failures=$((failures + 1))
  fi
}

for option in --help -h; do
  expect 0 '^Usage: braxo-settings \[Qt options\]'$'\n''.*--version' '^$' -- "$option"
done
for option in --version -v; do
  expect 0 '^braxo-settings [0-9]+\.[0-9]+$' '^$' -- "$option"
done
expect 0 '^Usage:' '' -- -style Fusion --help
# The rest needs a window system: the offscreen one shows nothing.
expect 2 '^$' "(^|"$'\n'")braxo-settings: unknown option '--bogus'"$'\n' QT_QPA_PLATFORM=offscreen -- --bogus
expect 2 '^$' "(^|"$'\n'")braxo-settings: unexpected argument 'file.txt'"$'\n' QT_QPA_PLATFORM=offscreen -- file.txt
expect 2 '' "Try 'braxo-settings --help'" QT_QPA_PLATFORM=offscreen -- -x
# A Qt option is Qt's: the program takes it and runs until stopped (timeout's status 124).
expect 124 '' '' QT_QPA_PLATFORM=offscreen -- -style Fusion

[ "$failures" -eq 0 ] && echo PASS
exit $((failures > 0))
