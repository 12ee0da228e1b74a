#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
#   scripts/test.sh              ordinary build
#   scripts/test.sh --sanitize   the same suite built with address and undefined-behaviour
#                                sanitizers (no recovery)
# $STARSUMS_JOBS caps the parallel build and test jobs (default: every processor).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh

dir=build/test
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--sanitize" ]; then
  dir=build/sanitize
  flags=(-DCMAKE_BUILD_TYPE=Debug -DSTARSUMS_SANITIZE=ON -DSTARSUMS_BENCH=OFF)
  export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1"
  export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi

# CI keeps the build free of warnings ($STARSUMS_WERROR, or $CI as a runner sets it).
if [ -n "${STARSUMS_WERROR:-${CI:-}}" ]; then flags+=(-DSTARSUMS_WERROR=ON); else flags+=(-DSTARSUMS_WERROR=OFF); fi

# Pictures are rendered without a display and sound goes nowhere.
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

cmake -S . -B "$dir" "${flags[@]}" >/dev/null
jobs=${STARSUMS_JOBS:-$(nproc)}
cmake --build "$dir" -j"$jobs"
ctest --test-dir "$dir" --output-on-failure -j"$jobs"
