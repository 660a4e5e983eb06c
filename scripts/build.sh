#!/usr/bin/env bash
# Configures (once) and builds one build tree: scripts/build.sh DIR [extra cmake arguments].
# SETTINGS_BUILD_TARGET limits the build to one target; SETTINGS_WERROR=ON (as ./test sets it)
# makes warnings errors, also in a tree configured before.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1; shift
export CCACHE_NOHASHDIR=true  # lets build trees in other folders share the cache
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
werror=${SETTINGS_WERROR:-OFF}
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S "$root" -B "$dir" -G Ninja "${launcher[@]}" -DSETTINGS_WERROR="$werror" "$@"
elif ! grep -qx "SETTINGS_WERROR:BOOL=$werror" "$dir/CMakeCache.txt"; then
  cmake "$dir" -DSETTINGS_WERROR="$werror" >/dev/null
fi
target=()
[ -n "${SETTINGS_BUILD_TARGET:-}" ] && target=(--target "$SETTINGS_BUILD_TARGET")
cmake --build "$dir" -j "$(nproc)" "${target[@]}"
