#pragma once

#include <string>

#include "app/desktop/Options.h"

namespace desktop {

/// The game in a window: sets up SDL, the store, sound, fonts and the platform services,
/// then runs frames (input -> engine frame -> draw when something changed -> present),
/// pacing itself to 60 frames a second without busy waiting. Returns the exit status:
/// 0 after a normal quit, 1 when the game cannot start (no display, no renderer, an
/// unreadable script).
int run_game(const Options& options);

/// The file:// address of the about page that comes with the game (next to an installed
/// game, else in the source tree), or an empty string when there is none.
std::string bundled_about_url(const std::string& program_path);

}  // namespace desktop
