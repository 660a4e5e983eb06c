#!/usr/bin/env bash
# Builds the benchmarks in Release (tree build-bench) and runs them: first the start-up benchmark
# (Settings against a bare QMainWindow and that window showing the photograph, side by side),
# then every Google Benchmark in bench/.
# BENCH_RUNS (default 9) sets the start-up rounds (one run of each program) per scale factor.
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
  [ "$name" = StartupBench ] || benches+=("$name")
done
cmake --build "$dir" --target SettingsFirstPaint BareWindow PhotoWindow StartupBench "${benches[@]}" -j "$(nproc)" >/dev/null
echo
"$dir/bin/StartupBench" || true
for name in "${benches[@]}"; do
  echo
  QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$dir/bin/$name" --benchmark_counters_tabular=true 2>&1 |
    grep -v -e XDG_RUNTIME_DIR -e propagateSizeHints
done
