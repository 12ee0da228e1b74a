#!/usr/bin/env bash
# Measures the desktop front end without a display (SDL's offscreen video driver, software
# renderer, silent audio driver):
#   1. cold start to the first presented frame (median of runs, main menu and level run)
#   2. a frame of the level run at 1920x1080: drawing only what changed (the game's way) and
#      drawing the whole frame every time (--always-draw)
#   3. CPU while idle: the difference between a 30 s and a 10 s run, so start-up is left out
#   4. resident memory after a won level run driven by a console script
#
# usage: bench/frontend.sh [BUILD_DIR]   (default: build)
set -euo pipefail

build=${1:-build}
game="$build/starsums"
if [[ ! -x "$game" ]]; then
    echo "no game executable at $game (build the starsums target first)" >&2
    exit 2
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
prefs="$work/prefs.sqlite"

median() { sort -n | awk '{a[NR]=$1} END {if (NR) print a[int((NR+1)/2)]}'; }
stat_field() { sed -n "s/.*$1 \([0-9.]*\) ms.*/\1/p"; }

echo "== cold start to first presented frame (ms, median of 15)"
for scene in 0 1; do
    for _ in $(seq 15); do
        "$game" --software --frames 1 --stats --scene "$scene" --prefs "$prefs" 2>&1 |
            stat_field "first frame presented"
    done | median | sed "s/^/scene $scene: /"
done

echo "== level run frame at 1920x1080, software renderer (ms, median over 600 frames)"
line=$("$game" --software --size 1920x1080 --scene 1 --frames 600 --stats --prefs "$prefs" 2>&1 | grep stats:)
echo "only what changed: $(echo "$line" | stat_field "draw+present median") ms; $(echo "$line" | sed -n 's/.*; \([0-9.]*% of the pixels drawn per frame\).*/\1/p')"
line=$("$game" --software --size 1920x1080 --scene 1 --frames 600 --always-draw --stats --prefs "$prefs" 2>&1 | grep stats:)
echo "whole frames:      $(echo "$line" | stat_field "draw+present median") ms"

echo "== CPU while running (share of one core, 1280x720, 60 frames a second)"
cpu_seconds() {
    /usr/bin/time -f "%U %S" "$game" --software --frames "$2" --scene "$1" --prefs "$prefs" 2>&1 >/dev/null |
        tail -1 | awk '{print $1 + $2}'
}
for scene in 0 1; do
    short=$(cpu_seconds "$scene" 600)
    long=$(cpu_seconds "$scene" 1800)
    awk -v s="$short" -v l="$long" -v n="$scene" 'BEGIN {printf "scene %d: %.1f %%\n", n, (l - s) / 20 * 100}'
done

echo "== resident memory after a won level run"
script="$work/run.txt"
{
    echo "prefs set modus int 4"
    for key in levellossub levelsub splevelsub; do echo "prefs set $key int 12"; done
    echo "prefs set s1sub int 1"
    echo "prefs set s2sub int 100"
    echo "prefs set sschwsub int 0"
    echo "prefs set nalter int 9"
    echo "load 1"
    echo "frame 180"
    # Each question comes from the same queued draws: "11 - 8 = ?", the answer on button 2.
    for _ in $(seq 10); do
        echo "rand 1 3 8 2 2 1 3 1 4 2"
        echo "frame 50"
        echo "press Canvas/Antworten/Answer2"
    done
    echo "frame 300"
    echo "get mmultip.geschafft"
} >"$script"
out=$(/usr/bin/time -f "maxrss %M" "$game" --software --frames 400 --script "$script" --prefs "$work/run.sqlite" 2>&1)
echo "won panel shown: $(echo "$out" | grep -c '^active$')"
echo "$out" | sed -n 's/^maxrss \([0-9]*\)/\1/p' | awk '{printf "max resident memory: %.1f MB\n", $1 / 1024}'
