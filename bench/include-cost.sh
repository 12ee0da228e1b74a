#!/usr/bin/env bash
# How much of the build a header costs: of every object a Ninja build compiles, how many list
# the header among the dependencies the compiler recorded (`ninja -t deps`), so how many a
# touch of it rebuilds. A figure, not a test.
#
#   bash bench/include-cost.sh                      # Component.h, Engine.h, Fields.h
#   bash bench/include-cost.sh engine/ui/Label.h    # any headers, from the source root
#   bash bench/include-cost.sh --list engine/core/Component.h   # also the objects, by folder
#
# Builds (or brings up to date) build/ninja, RelWithDebInfo, with $STARSUMS_JOBS jobs (3).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${STARSUMS_INCLUDE_BUILD:-$root/build/ninja}
jobs=${STARSUMS_JOBS:-3}

list=0
if [[ ${1:-} == --list ]]; then
    list=1
    shift
fi
headers=("$@")
[[ ${#headers[@]} -gt 0 ]] || headers=(engine/core/Component.h engine/core/Engine.h engine/core/Fields.h)

if [[ ! -f $build/build.ninja ]]; then
    cmake -G Ninja -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
ninja -C "$build" -j "$jobs" >/dev/null

deps=$(mktemp)
trap 'rm -f "$deps"' EXIT
ninja -C "$build" -t deps >"$deps"

for header in "${headers[@]}"; do
    # An object's line opens its block; the indented lines below are its dependencies.
    awk -v abs="$root/$header" -v rel="$header" -v list="$list" '
        /^[^ \t].*: #deps/ { obj = $1; sub(/:$/, "", obj); objects[obj] = 0; next }
        /^[ \t]/ {
            d = $1
            if (d == abs || d == rel || substr(d, length(d) - length(rel)) == "/" rel) objects[obj] = 1
        }
        END {
            n = 0; hit = 0
            for (o in objects) { n++; if (objects[o]) hit++ }
            printf "%s: %d of %d objects (%.0f %%)\n", rel, hit, n, n ? 100 * hit / n : 0
            if (list) {
                for (o in objects) if (objects[o]) print "  " o | "sort"
                close("sort")
            }
        }' "$deps"
done
