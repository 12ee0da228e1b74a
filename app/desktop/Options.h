#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace desktop {

/// What the command line of the game asks for.
struct Options {
    bool help = false;
    /// Print the game's version and quit.
    bool version = false;
    /// The store file; empty for the default place in the user's data directory.
    std::string prefs;
    /// The family's folder (registry and one store per child); empty for the data directory.
    std::string family;
    /// Start as the child of this name (none is created).
    std::string child;
    int scene = 0;
    /// Whether --scene was given (a family with several children otherwise opens on the picker).
    bool scene_given = false;
    /// A device profile name (see device_profiles()), or empty for this computer.
    std::string device;
    /// Quit after this many frames (0: run until the window is closed).
    long frames = 0;
    /// Quit after this many seconds of the real loop, sleeping while idle as a player's game
    /// does (0: no limit); for measuring what the game costs when left alone.
    double seconds = 0.0;
    /// Read console commands from standard input while the window runs.
    bool console = false;
    /// Run console commands from this file, one per drawn frame, before real time goes on.
    std::string script;
    /// The address the profile screen's link opens; empty for the bundled about page.
    std::string link;
    /// Write the last frame as a PNG file here.
    std::string render_png;
    /// A font file to use instead of the one fontconfig finds.
    std::string font;
    /// Window size in screen units (0: a default that fits the device's proportions).
    int width = 0;
    int height = 0;
    /// Use SDL's software renderer (the default: with drawing only what changed it is quick,
    /// and machines without a graphics card would otherwise emulate OpenGL at great cost).
    bool software = true;
    /// Draw every frame, even when nothing changed (for measuring).
    bool always_draw = false;
    /// Print timing figures at exit.
    bool stats = false;
    /// Show and bind the developer tools.
    bool developer = false;
    /// Seed the question draws with this value (for repeatable play); without it, and
    /// without a script, every start draws from the system's entropy.
    bool has_seed = false;
    std::uint64_t seed = 0;
    /// Write the answer history of the store as CSV to this file and quit (no window).
    std::string export_history;
    /// Print every log line to the terminal, not only the errors.
    bool verbose = false;
};

/// Whether the game keeps a family (several children, a store each) rather than one store:
/// unless --prefs or $STARSUMS_PREFS names the one store.
bool plays_family(const Options& options);
/// The family's folder: --family, else the data directory.
std::string family_dir(const Options& options);

/// The text of --help.
const char* usage();

/// The game's version, as the build's project declares it ("0.1").
const char* version();

/// Reads the arguments after the program name. Returns false with a one-line reason in error
/// for an unknown option, a missing or malformed value, or an unknown device profile.
bool parse_options(const std::vector<std::string>& args, Options& options, std::string& error);

}  // namespace desktop
