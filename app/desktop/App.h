#pragma once

#include <string>

#include "app/desktop/Options.h"

namespace desktop {

/// The game in a window: sets up SDL and the window (Display), the store, fonts and the
/// platform services (wire_services), then runs the GameLoop's frames (input -> engine frame
/// -> draw what changed -> send it), 60 a second while anything moves and none while nothing
/// does. Returns the exit status:
/// 0 after a normal quit, 1 when the game cannot start (no display, no renderer, an
/// unreadable script).
int run_game(const Options& options);

/// The file:// address of the about page that comes with the game (next to an installed
/// game, else in the source tree), or an empty string when there is none.
std::string bundled_about_url(const std::string& program_path);

}  // namespace desktop
