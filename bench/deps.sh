#!/usr/bin/env bash
# Installs what bench/frontend.sh needs beyond the build's own packages: a virtual X server and
# a sound server (with its command-line client) for the window measurements, GNU time for the
# offscreen ones (--offscreen: only that). Only root (or sudo) can install; anyone else is told
# what is missing.
set -euo pipefail

need=()
[[ -x /usr/bin/time ]] || need+=(time)
if [[ ${1:-} != --offscreen ]]; then
    command -v Xvfb >/dev/null 2>&1 || need+=(xvfb)
    command -v pulseaudio >/dev/null 2>&1 || need+=(pulseaudio)
    command -v pactl >/dev/null 2>&1 || need+=(pulseaudio-utils)
fi
[[ ${#need[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then
    sudo=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    sudo=(sudo)
else
    echo "missing packages: ${need[*]} (install them as root: apt-get install ${need[*]})" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${need[@]}" >/dev/null
