#!/usr/bin/env bash
# The layering check on a small tree: it must report exactly the includes marked "// bad"
# below (file and line), fail on them, and pass once they are gone.
#   tests/scripts/check-layers-test.sh CHECK_SCRIPT
set -euo pipefail
check=$(realpath "$1")
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

put() {
    mkdir -p "$tree/$(dirname "$1")"
    cat >"$tree/$1"
}

put engine/core/Clock.h <<<'#pragma once'
put engine/core/Clock.cpp <<'X'
#include "engine/core/Clock.h"
#include "game/state/Progress.h"  // bad
// #include "scenes/Catalogue.h" is only a comment
X
put engine/audio/sdl_Backend.cpp <<'X'
#include <SDL.h>
#include "engine/audio/sdl_Backend.h"
X
put engine/audio/Mixer.cpp <<'X'
#ifdef WITH_SOUND
  #  include <SDL2/SDL_mixer.h>  // bad
#endif
X
put engine/audio/Audio.cpp <<'X'
#include "engine/audio/Audio.h"
#include "engine/audio/sdl_Backend.h"  // bad
X
put game/menus/Menu.cpp <<'X'
#include "engine/core/Engine.h"
#include "game/state/SceneIndex.h"
#include "scenes/Catalogue.h"  // bad
#include <SDL_timer.h>  // bad
X
put scenes/Menu.cpp <<'X'
#include "game/menus/Menu.h"
#include "app/desktop/App.h"  // bad
X
put app/console/Console.cpp <<'X'
#include "scenes/Catalogue.h"
#include "app/sdl/Renderer.h"  // bad
#include <SDL.h>  // bad
X
put app/desktop/App.h <<<'#include <SDL.h>'
put app/desktop/App.cpp <<'X'
#include "app/desktop/App.h"
#include "app/sdl/Renderer.h"
#include "app/console/Console.h"
#include "app/web/WebGame.h"  // bad
X
put app/desktop/Options.h <<<'#pragma once'
put app/sdl/Colors.h <<<'#pragma once'
put app/sdl/Renderer.h <<<'#include "app/sdl/Colors.h"'
put app/sdl/Renderer.cpp <<'X'
#include "app/sdl/Renderer.h"
#include <SDL.h>
#include "app/desktop/Options.h"  // bad
#include "app/web/WebGame.h"  // bad
X
put app/web/WebGame.cpp <<'X'
#include "app/sdl/Renderer.h"
#include "app/desktop/App.h"  // bad
#include <SDL.h>
X
put tests/engine/ClockTest.cpp <<'X'
#include "engine/core/Clock.h"
#include "tests/engine/Steps.h"
#include "tests/scenes/support/MenuScenes.h"  // bad
#include "engine/audio/sdl_Backend.h"  // bad
#include "scenes/Catalogue.h"  // bad
X
put tests/game/MenuTest.cpp <<'X'
#include "scenes/Catalogue.h"
#include "tests/scenes/support/MenuScenes.h"
#include "app/console/Console.h"  // bad
X
put tests/scenes/MenuSceneTest.cpp <<'X'
#include "app/console/Console.h"
#include "tests/app/desktop/Pictures.h"  // bad
#include "engine/audio/sdl_Backend.h"  // bad
X
put tests/app/console/ConsoleTest.cpp <<'X'
#include "app/console/Console.h"
#include "app/desktop/Options.h"  // bad
X

fail() {
    echo "FAIL: $*"
    exit 1
}

expected=$(cd "$tree" && grep -rn '// bad' . | cut -d: -f1,2 | sed 's|^\./||' | LC_ALL=C sort)
set +e
output=$(bash "$check" "$tree")
status=$?
set -e
[ "$status" -eq 1 ] || fail "exit status $status with bad includes, expected 1"$'\n'"$output"
reported=$(grep -E '^[^ ]+:[0-9]+:' <<<"$output" | cut -d: -f1,2 | LC_ALL=C sort)
if [ "$reported" != "$expected" ]; then
    diff <(echo "$expected") <(echo "$reported") || true
    fail "reported includes differ from the expected (< expected, > reported)"
fi

# Without the bad lines the same tree passes.
grep -rl '// bad' "$tree" | xargs sed -i '/\/\/ bad/d'
output=$(bash "$check" "$tree") || fail "a clean tree was rejected:"$'\n'"$output"
echo "ok: $(wc -l <<<"$expected") bad includes reported, the clean tree passes"
