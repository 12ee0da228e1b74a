#!/usr/bin/env bash
# CI: the whole tree, every test program included, built twice more with warnings as errors:
# with clang (Debian's clang 14) and as a Release build with g++. The suite has already run
# on the ordinary build, so these builds run only the fast engine and game test programs.
# $STARSUMS_JOBS caps the parallel build jobs (default: every processor).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh

if ! dpkg-query -W -f='${Status}' clang 2>/dev/null | grep -q "install ok installed"; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  echo "Installing: clang"
  $sudo apt-get -o DPkg::Lock::Timeout=600 update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq clang
fi

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
jobs=${STARSUMS_JOBS:-$(nproc)}

build() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -DSTARSUMS_WERROR=ON -DSTARSUMS_BENCH=ON "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
  "$dir"/tests/engine_tests --gtest_brief=1
  "$dir"/tests/game_tests --gtest_brief=1
}

CC=clang CXX=clang++ build build/clang -DCMAKE_BUILD_TYPE=Debug
# GCC 12's -Wrestrict warns, at -O3 only, inside libstdc++'s own string concatenation
# ("a" + std::to_string(n)), a known false positive of that compiler (GCC bug 105651);
# every other warning stays an error.
build build/release -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS=-Wno-restrict
