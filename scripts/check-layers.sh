#!/usr/bin/env bash
# Checks that every #include points down the layers and prints each one that does not, as
# FILE:LINE: the include line, and the rule it breaks. Exits 1 when it found any.
#   scripts/check-layers.sh [SOURCE_DIR]      (default: the repository this script is in)
#
#   engine/  builds on nothing of game/, scenes/ or app/
#   game/    builds on engine/ only (no scenes/, no app/)
#   scenes/  builds on engine/ and game/ (no app/)
#   SDL      (and the SDL back ends' headers) only in app/desktop, app/web and engine/**/sdl_*
#   app/console is the headless runner: no app/desktop, app/web or SDL
#   app/desktop never includes app/web; app/web includes from app/desktop only the files its
#   CMakeLists.txt compiles in (and headers without a source), and those files include no other
#   desktop file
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
forbid "SDL only in app/desktop, app/web and engine/**/sdl_*" "$sdl" \
    < <(sources engine | grep -v '/sdl_[^/]*$' || true; sources game scenes app/console)
forbid "the console runs headless: no app/desktop or app/web" '"app/(desktop|web)/' \
    < <(sources app/console)
forbid "app/desktop never includes app/web" '"app/web/' < <(sources app/desktop)

# The desktop files the web build compiles in, and the desktop headers that have no source.
if [ -f app/web/CMakeLists.txt ]; then
    shared=$(grep -oE 'app/desktop/[A-Za-z0-9_]+\.cpp' app/web/CMakeLists.txt |
        sed -e 's|^app/desktop/||' -e 's|\.cpp$||' || true)
    for h in app/desktop/*.h; do
        [ -e "$h" ] && [ ! -e "${h%.h}.cpp" ] && shared+=$'\n'"$(basename "${h%.h}")"
    done
    shared=$(grep -v '^$' <<<"$shared" | LC_ALL=C sort -u || true)
    # With nothing shared, "/" stands for no file name, so every desktop include is reported.
    names=$(paste -sd '|' <<<"${shared:-/}")
    shared_include="\"app/desktop/($names)\\.h\""
    forbid "app/web includes only the desktop files its CMakeLists.txt lists" '"app/desktop/' \
        "$shared_include" < <(sources app/web)
    shared_files() {
        local name
        for name in $shared; do
            sources app/desktop | grep -E "^app/desktop/$name\.(h|cpp)$" || true
        done
    }
    forbid "a desktop file the web build shares includes only shared desktop files" \
        '"app/desktop/' "$shared_include" < <(shared_files)
fi

forbid "engine tests link the engine library only" '"(game|scenes|app|tests)/' '"tests/engine/' \
    < <(sources tests/engine)
forbid "engine tests link the engine library only: no SDL" "$sdl" < <(sources tests/engine)
forbid "game tests link the game library only: no app/" '"(app|tests/app)/' \
    < <(sources tests/game)
# Some scene tests drive the scenes through the headless console, as a tester would.
forbid "scene tests run headless: no app/desktop or app/web" \
    '"(app/desktop|app/web|tests/app)/' < <(sources tests/scenes)
forbid "game and scene tests run headless: no SDL" "$sdl" < <(sources tests/game tests/scenes)
forbid "the console's tests run headless: no app/desktop or app/web" \
    '"(app/desktop|app/web|tests/app/desktop)/' < <(sources tests/app/console)
forbid "the console's tests run headless: no SDL" "$sdl" < <(sources tests/app/console)

if [ "$found" -ne 0 ]; then
    echo "Includes above cross a layer the wrong way."
    exit 1
fi
echo "Layers: every include points down."
