#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Extra arguments go to the game
# (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DSTARSUMS_TESTS=OFF -DSTARSUMS_BENCH=OFF >/dev/null
cmake --build build/release -j"$(nproc)" --target starsums
exec build/release/starsums "$@"
