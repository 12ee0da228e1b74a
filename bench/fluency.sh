#!/usr/bin/env bash
# Simulated learners practise number facts for 30 days with the tricky-facts scheduler, with
# random drill and with the levels in order (bench/README.md states the model).
#   bash bench/fluency.sh [BUILD_DIR] [LEARNERS]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build/test}
learners=${2:-100}
if [ ! -d "$dir" ]; then
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$dir" -j"${STARSUMS_JOBS:-3}" --target sim_fluency >/dev/null
"$dir/bench/sim_fluency" "$learners"
