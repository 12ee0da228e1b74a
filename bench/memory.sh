#!/usr/bin/env bash
# Resident memory of the desktop front end without a display (SDL's offscreen video driver,
# software renderer, silent audio driver), read from /proc while the game runs:
#   1. the main menu, about 2 s after the start (its music playing)
#   2. a level run, about 5 s into play: a console script answers questions meanwhile
#   3. the main menu on a store whose answer history is full (200,000 answers; made by the
#      fill_history program of bench/, skipped when it is not built)
# Each line gives the resident set and its parts: anonymous memory (heap, the window surface,
# textures, sound) and file-backed pages (the program, shared libraries, fonts).
#
# usage: bench/memory.sh [BUILD_DIR]   (default: build)
set -euo pipefail

build=${1:-build}
game="$build/starsums"
if [[ ! -x "$game" ]]; then
    echo "no game executable at $game (build the starsums target first)" >&2
    exit 2
fi
work=$(mktemp -d)
pid=
cleanup() {
    if [[ -n "$pid" ]]; then kill "$pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

# Prints "NAME: resident R MiB (anonymous A, files F), peak P MiB" for the running game.
sample() {
    local name=$1
    awk -v name="$name" '
        FNR == 1 { file++ }
        file == 1 && /^VmHWM:/ { peak = $2 }
        file == 2 && /^Rss:/ { rss = $2 }
        file == 2 && /^Anonymous:/ { anon = $2 }
        END {
            printf "%s: resident %.1f MiB (anonymous %.1f, files %.1f), peak %.1f MiB\n",
                   name, rss / 1024, anon / 1024, (rss - anon) / 1024, peak / 1024
        }' "/proc/$pid/status" "/proc/$pid/smaps_rollup"
}

# Starts the game with the given options, samples it after the given seconds, ends it.
measure() {
    local name=$1 seconds=$2
    shift 2
    "$game" --software --frames 100000 "$@" >/dev/null 2>&1 &
    pid=$!
    sleep "$seconds"
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "$name: the game ended before it was measured" >&2
        exit 1
    fi
    sample "$name"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
}

echo "== resident memory (MiB)"
measure "main menu after 2 s" 2 --scene 0 --prefs "$work/menu.sqlite"

# A level run of the subtraction mode, answered from the console: a question every 50 frames.
script="$work/run.txt"
{
    echo "prefs set modus int 4"
    for key in levellossub levelsub splevelsub; do echo "prefs set $key int 12"; done
    echo "prefs set s1sub int 1"
    echo "prefs set s2sub int 100"
    echo "prefs set sschwsub int 0"
    echo "prefs set nalter int 9"
    echo "load 1"
    echo "frame 120"
    for _ in $(seq 10); do
        echo "rand 1 3 8 2 2 1 3 1 4 2"
        echo "frame 50"
        echo "press Canvas/Antworten/Answer2"
    done
    echo "frame 600"
} >"$script"
measure "level run after 5 s of play" 5 --script "$script" --prefs "$work/run.sqlite"

filler="$build/bench/fill_history"
if [[ -x "$filler" ]]; then
    "$filler" "$work/full.sqlite"
    measure "main menu on a full history after 2 s" 2 --scene 0 --prefs "$work/full.sqlite"
else
    echo "(no $filler: build the fill_history target for the full-history line)"
fi
