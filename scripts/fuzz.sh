#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz and runs each for FUZZ_SECONDS (default
# 20) on a scratch copy of its corpus fuzz/corpus/<name>/ (with fuzz/<name>.dict if there), where
# <name> is the target's name without "Fuzz" and a trailing "Image" or "Reader", in lower case
# (JPEGImageFuzz: jpeg).
# Findings (crash-*, leak-*, timeout-*) and logs land in build-fuzz/findings/; the exit status is
# non-zero when a target failed. SETTINGS_WERROR=ON makes warnings errors, as in scripts/build.sh.
# Usage: scripts/fuzz.sh [target ...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-20}
if ! grep -q 'add_subdirectory(fuzz)' "$root/CMakeLists.txt"; then
  echo "The root CMakeLists.txt does not build fuzz/ yet; it needs:" >&2
  echo '  option(SETTINGS_FUZZ "Build the libFuzzer targets in fuzz/ (clang)" OFF)' >&2
  echo '  if(SETTINGS_FUZZ) add_subdirectory(fuzz) endif()' >&2
  exit 2
fi
werror=${SETTINGS_WERROR:-OFF}
if [ ! -f "$dir/build.ninja" ]; then
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  CC=clang CXX=clang++ cmake -S "$root" -B "$dir" -G Ninja "${launcher[@]}" \
    -DSETTINGS_FUZZ=ON -DSETTINGS_WERROR="$werror" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
elif ! grep -qx "SETTINGS_WERROR:BOOL=$werror" "$dir/CMakeCache.txt"; then
  cmake "$dir" -DSETTINGS_WERROR="$werror" >/dev/null
fi
cmake --build "$dir" --target fuzz_targets -j "$(nproc)"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in "$root"/fuzz/*Fuzz.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi
mkdir -p "$dir/findings"
status=0
for target in "${targets[@]}"; do
  name=$(echo "${target%Fuzz}" | sed -E 's/(Image|Reader)$//' | tr '[:upper:]' '[:lower:]')
  scratch=$(mktemp -d)
  if [ -d "$root/fuzz/corpus/$name" ]; then cp -r "$root/fuzz/corpus/$name/." "$scratch/"; fi
  dict=()
  if [ -f "$root/fuzz/$name.dict" ]; then dict=(-dict="$root/fuzz/$name.dict"); fi
  log="$dir/findings/$target.log"
  echo "== $target: ${seconds}s from fuzz/corpus/$name ($(ls "$scratch" | wc -l) seeds)"
  if ! QT_QPA_PLATFORM=offscreen "$dir/fuzz/$target" "$scratch" "${dict[@]}" -max_total_time="$seconds" \
      -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$dir/findings/$target-" \
      -print_final_stats=1 2>"$log"; then
    status=1
    echo "   FAILED; see $log"
  fi
  grep -E "^stat::number_of_executed_units|^#[0-9]+.*(DONE|cov:)" "$log" | tail -2 | sed 's/^/   /' || true
  rm -rf "$scratch"
done
exit $status
