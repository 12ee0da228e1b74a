#pragma once

#include <string>

namespace engine {

/// The preference store file used when the command line names none: $STARSUMS_PREFS when set,
/// else $XDG_DATA_HOME/starsums/prefs.sqlite, else $HOME/.local/share/starsums/prefs.sqlite.
[[nodiscard]] std::string default_store_path();

/// The folder that holds default_store_path(); screenshots and other files of the game go here.
[[nodiscard]] std::string default_data_dir();

/// Creates the directory and any missing parents (new ones readable by the user only).
/// Returns true when the directory exists afterwards.
bool ensure_directory(const std::string& path);

}  // namespace engine
