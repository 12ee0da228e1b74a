#!/usr/bin/env bash
# Checks that every #include points down the layers and prints each one that does not, as
# FILE:LINE: the include line, and the rule it breaks. Exits 1 when it found any.
#   scripts/check-layers.sh [SOURCE_DIR]      (default: the repository this script is in)
#
#   engine/  builds on nothing of game/, scenes/ or app/
#   game/    builds on engine/ only (no scenes/, no app/)
#   scenes/  builds on engine/ and game/ (no app/)
#   SDL      (and the SDL back ends' headers) only in app/sdl, app/desktop, app/web and
#            engine/**/sdl_*
#   app/console is the headless runner: no app/sdl, app/desktop, app/web or SDL
#   app/sdl is the SDL front end the desktop and the browser share: nothing of either
#   app/desktop and app/web never include each other
#   tests/ follow the layer they test: engine tests include only the engine, game tests nothing
#   of app/, scene and console tests nothing of the SDL front ends
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

found=0

# The C++ sources under the given folders, one a line, sorted.
sources() {
    local dir
    for dir in "$@"; do
        [ -d "$dir" ] || continue
        find "$dir" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' \
            -o -name '*.inl' \) -print
    done | LC_ALL=C sort
}

# forbid RULE TARGET [ALLOWED] < files: reports every include in the files whose target (the
# text after "#include ", quotes or brackets and all) starts with the extended regular
# expression TARGET, unless it also starts with ALLOWED.
forbid() {
    local rule=$1 target=$2 allowed=${3:-}
    local -a files
    mapfile -t files
    [ ${#files[@]} -gt 0 ] || return 0
    local hits
    hits=$(grep -HnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*${target}" "${files[@]}" || true)
    if [ -n "$allowed" ] && [ -n "$hits" ]; then
        hits=$(grep -vE "^[^:]*:[0-9]+:[[:space:]]*#[[:space:]]*include[[:space:]]*${allowed}" \
            <<<"$hits" || true)
    fi
    [ -n "$hits" ] || return 0
    while IFS= read -r hit; do
        printf '%s    [%s]\n' "$hit" "$rule"
    done <<<"$hits"
    found=1
}

# SDL's headers, and the engine's SDL back ends that bring them.
sdl='([<"](SDL2/)?SDL[^/">]*\.h[">]|"engine/([^"]*/)?sdl_)'

forbid "engine/ includes nothing from game/, scenes/ or app/" '"(game|scenes|app)/' \
    < <(sources engine)
forbid "game/ includes nothing from scenes/ or app/" '"(scenes|app)/' < <(sources game)
forbid "scenes/ includes nothing from app/" '"app/' < <(sources scenes)
forbid "SDL only in app/sdl, app/desktop, app/web and engine/**/sdl_*" "$sdl" \
    < <(sources engine | grep -v '/sdl_[^/]*$' || true; sources game scenes app/console)
forbid "the console runs headless: no app/sdl, app/desktop or app/web" '"app/(sdl|desktop|web)/' \
    < <(sources app/console)
forbid "app/sdl is shared: nothing of app/desktop or app/web" '"app/(desktop|web)/' \
    < <(sources app/sdl)
forbid "app/desktop never includes app/web" '"app/web/' < <(sources app/desktop)
forbid "app/web never includes app/desktop" '"app/desktop/' < <(sources app/web)

forbid "engine tests link the engine library only" '"(game|scenes|app|tests)/' '"tests/engine/' \
    < <(sources tests/engine)
forbid "engine tests link the engine library only: no SDL" "$sdl" < <(sources tests/engine)
forbid "game tests link the game library only: no app/" '"(app|tests/app)/' \
    < <(sources tests/game)
# Some scene tests drive the scenes through the headless console, as a tester would.
forbid "scene tests run headless: no app/sdl, app/desktop or app/web" \
    '"(app/sdl|app/desktop|app/web|tests/app)/' < <(sources tests/scenes)
forbid "game and scene tests run headless: no SDL" "$sdl" < <(sources tests/game tests/scenes)
forbid "the console's tests run headless: no app/sdl, app/desktop or app/web" \
    '"(app/sdl|app/desktop|app/web|tests/app/(sdl|desktop))/' < <(sources tests/app/console)
forbid "the console's tests run headless: no SDL" "$sdl" < <(sources tests/app/console)

if [ "$found" -ne 0 ]; then
    echo "Includes above cross a layer the wrong way."
    exit 1
fi
echo "Layers: every include points down."
