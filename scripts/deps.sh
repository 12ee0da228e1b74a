#!/usr/bin/env bash
# Installs the Debian packages Starsums needs to build, test and play, when any is missing.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  libsqlite3-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
  libfontconfig-dev fonts-dejavu-core
  libharfbuzz-dev libfribidi-dev libunistring-dev libharfbuzz-bin
  fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji
  libespeak-ng-dev espeak-ng-data
  libcpp-httplib-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang-format
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo apt-get -o DPkg::Lock::Timeout=600 update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq "${missing[@]}"
