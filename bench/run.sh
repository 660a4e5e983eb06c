#!/usr/bin/env bash
# Builds the benchmarks in Release (tree build-bench) and runs them: first the start-up benchmark
# (Settings against a bare QMainWindow and that window showing the photograph, side by side),
# then the hover benchmark (Settings's popup against a plain Qt one on Xvfb, under openbox and
# under metacity), then every Google Benchmark in bench/.
# BENCH_RUNS (default 9) sets the start-up rounds (one run of each program) per scale factor;
# BENCH_HOVER_ROUNDS (default 25) the hover rounds (a start of each program) per window manager.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${BENCH_BUILD_DIR:-$root/build-bench}
if [ ! -f "$dir/build.ninja" ]; then
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  cmake -S "$root" -B "$dir" -G Ninja "${launcher[@]}" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
benches=()
for source in "$root"/bench/*Bench.cpp; do
  name=$(basename "$source" .cpp)
  case "$name" in StartupBench | HoverBench) ;; *) benches+=("$name") ;; esac
done
cmake --build "$dir" --target SettingsFirstPaint BareWindow PhotoWindow StartupBench Settings HoverFloor ReplyWaits HoverBench \
  "${benches[@]}" -j "$(nproc)" >/dev/null
echo
"$dir/bin/StartupBench" || true
for manager in openbox metacity; do
  "$dir/bin/HoverBench" --wm "$manager" --rounds "${BENCH_HOVER_ROUNDS:-25}" --check-waits || true
done
for name in "${benches[@]}"; do
  echo
  QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$dir/bin/$name" --benchmark_counters_tabular=true 2>&1 |
    grep -v -e XDG_RUNTIME_DIR -e propagateSizeHints
done
