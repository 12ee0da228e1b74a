/*
 * Turns the command line into an Options and works out from it whether the game plays with a
 * family and where that family is kept. parse_options() walks the arguments once, writes each
 * value straight into the Options it was given, and checks combinations at the end, when the order
 * of the options no longer matters. The read_ helpers take a whole text or refuse it, and leave
 * their outputs untouched on refusal. plays_family() and family_dir() read the finished Options,
 * the former also the environment.
 */
#include "app/desktop/Options.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "app/sdl/Platform.h"
#include "engine/platform/Paths.h"

namespace desktop {

namespace {

// Both bounds are included. strtol itself skips leading spaces and accepts a sign, so "+5" passes,
// while "12x" fails because end stops at the x.
bool read_long(const std::string& text, long lowest, long highest, long& out) {
    if (text.empty()) return false;
    // strtol sets errno on overflow but does not clear it on success, so an old error would
    // otherwise refuse a good number.
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || end == nullptr || *end != '\0' || v < lowest || v > highest) return false;
    out = v;
    return true;
}

// Splits at the first small x: "1280x720" gives 1280 and 720. "x720" fails on its empty width and
// "1280x720x2" on the text after 720. The smallest size is 160x90 and the largest 16384 each way,
// so the casts to int lose nothing.
bool read_size(const std::string& text, int& w, int& h) {
    std::string::size_type x = text.find('x');
    if (x == std::string::npos) return false;
    long a = 0, b = 0;
    if (!read_long(text.substr(0, x), 160, 16384, a) ||
        !read_long(text.substr(x + 1), 90, 16384, b)) {
        return false;
    }
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

bool read_seconds(const std::string& text, double& out) {
    // The leading digit rules out what strtod would also take: signs, spaces, "inf" and "nan". It
    // refuses ".5" as well, which has to be written "0.5".
    if (text.empty() || text[0] < '0' || text[0] > '9') return false;
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // Zero is refused, and so is anything above a million seconds. An exponent is fine: "1e3" is
    // 1000 seconds.
    if (errno != 0 || end == nullptr || *end != '\0' || !(v > 0.0) || v > 1e6) return false;
    out = v;
    return true;
}

// Built from the profile table at the time of the error, so the message names a newly added
// profile without a change here.
std::string profile_list() {
    std::string out;
    for (const DeviceProfile& p : device_profiles()) {
        if (!out.empty()) out += ", ";
        out += p.name;
    }
    return out;
}

}  // namespace

// The order decides. --family or --child means a family even when STARSUMS_PREFS is set; --prefs
// means a single store; with none of the three, the environment variable means a single store
// unless it is unset or empty.
bool plays_family(const Options& options) {
    if (!options.family.empty() || !options.child.empty()) return true;
    if (!options.prefs.empty()) return false;
    const char* env = std::getenv("STARSUMS_PREFS");
    return env == nullptr || *env == '\0';
}

// Gives a directory whether or not a family is played, so ask plays_family() first where that
// matters.
std::string family_dir(const Options& options) {
    return options.family.empty() ? engine::default_data_dir() : options.family;
}

const char* version() {
    return STARSUMS_VERSION;
}

const char* usage() {
    // Kept by hand, apart from parse_options(): an option added, renamed or given another default
    // there or in Options has to be changed in this text too.
    return "usage: starsums [OPTIONS]\n"
           "\n"
           "Starsums, the arithmetic quiz game. Plays in a window; progress is kept in a store\n"
           "file in your data directory.\n"
           "\n"
           "  --prefs PATH        keep progress in the store file at PATH (default: "
           "$STARSUMS_PREFS,\n"
           "                      else $XDG_DATA_HOME/starsums/prefs.sqlite, else\n"
           "                      ~/.local/share/starsums/prefs.sqlite)\n"
           "  --family DIR        keep the family (the children and a store for each) in DIR\n"
           "                      instead of the data directory\n"
           "  --child NAME        play as the child called NAME (with --export-history: only\n"
           "                      that child's answers)\n"
           "  --scene N           start at scene N (0 main menu, 1 level run, 2 level map,\n"
           "                      3 mode selection, 4 daily challenge, 5 tablet level map)\n"
           "  --device PROFILE    behave like a device: android-phone, android-tablet, ipad,\n"
           "                      notched-phone (the window keeps its proportions)\n"
           "  --size WxH          window size (default 1280x720, or the device's proportions)\n"
           "  --link URL          the address the profile screen's link opens (default: the\n"
           "                      about page that comes with the game)\n"
           "  --console           read console commands from standard input while playing\n"
           "  --script FILE       run console commands from FILE, one per frame, then play on\n"
           "                      (questions then follow the default seed, as in the console)\n"
           "  --seed N            draw the questions from seed N (default: fresh each start)\n"
           "  --frames N          quit after N frames (for measurements and pictures)\n"
           "  --seconds S         quit after S seconds of play as usual (frames only when\n"
           "                      something moves; for measuring an idle game)\n"
           "  --render-png PATH   write the last frame to PATH as a PNG picture (with --frames;\n"
           "                      one frame when --frames is not given)\n"
           "  --font FILE         draw text with this font file instead of DejaVu Sans\n"
           "  --accelerated       draw with the graphics card (OpenGL) instead of the software\n"
           "                      renderer\n"
           "  --software          use the software renderer (the default)\n"
           "  --always-draw       draw every frame even when nothing changed\n"
           "  --stats             print start-up and frame times when quitting\n"
           "  --developer         show the developer tools (experience and wipe buttons,\n"
           "                      the screenshot key A, the daily screen's clock controls)\n"
           "  --export-history FILE\n"
           "                      write the answer history kept in the store (what the\n"
           "                      grown-ups' screen shows) to FILE as CSV, then quit\n"
           "  --verbose           also print the game's log lines here, and keep the per-frame\n"
           "                      diagnostic lines in starsums.log in the data directory too\n"
           "                      (it always keeps errors, warnings and notable events; errors\n"
           "                      are printed anyway)\n"
           "  --help              show this text\n"
           "  --version           print the version of the game\n"
           "\n"
           "Keys: Tab, Shift+Tab and the arrows move the focus ring, Enter or Space press, Esc\n"
           "goes back (pauses in a level), 1-4 answer, A screenshot (with --developer, into the\n"
           "data directory), F11 full screen, F12 inspector.\n";
}

// args must not contain the program's name, which would be refused as an unknown option. On false,
// error holds the message and o keeps whatever was set before the failure. An option given twice
// keeps its last value. --help and --version just set a mark, so a mistake after them is still an
// error.
bool parse_options(const std::vector<std::string>& args, Options& o, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string value;
        bool inline_value = false;
        // Splits at the first equals sign, so a value may contain more of them: "--link=a?b=c"
        // gives the value "a?b=c". Arguments without the two dashes are not split.
        if (arg.rfind("--", 0) == 0) {
            std::string::size_type eq = arg.find('=');
            if (eq != std::string::npos) {
                value = arg.substr(eq + 1);
                arg = arg.substr(0, eq);
                inline_value = true;
            }
        }
        // Fetches the option's value from after the equals sign or from the next argument, which
        // it then steps over. The next argument is taken whatever it looks like, so "--prefs
        // --stats" names a store file "--stats". An empty value is an error in both forms.
        auto take = [&](std::string& out) {
            if (inline_value) {
                out = value;
            } else if (i + 1 < args.size()) {
                out = args[++i];
            } else {
                error = arg + " needs a value";
                return false;
            }
            if (out.empty()) {
                error = arg + " needs a value";
                return false;
            }
            return true;
        };
        // For options that are just on or off: "--stats=1" is refused rather than having its value
        // ignored.
        auto flag = [&]() {
            if (inline_value) {
                error = arg + " takes no value";
                return false;
            }
            return true;
        };
        std::string v;
        if (arg == "--version") {
            if (!flag()) return false;
            o.version = true;
        } else if (arg == "--help" || arg == "-h") {
            if (!flag()) return false;
            o.help = true;
        } else if (arg == "--prefs") {
            if (!take(o.prefs)) return false;
        } else if (arg == "--family") {
            if (!take(o.family)) return false;
        } else if (arg == "--child") {
            if (!take(o.child)) return false;
        } else if (arg == "--scene") {
            long n = 0;
            if (!take(v)) return false;
            // INT_MAX as the upper bound keeps the cast below exact. Whether a scene with that
            // number exists is not checked here.
            if (!read_long(v, 0, INT_MAX, n)) {
                error = "--scene needs a scene number, not \"" + v + "\"";
                return false;
            }
            o.scene = static_cast<int>(n);
            // Keeps a scene asked for apart from the default, even when both are the same number.
            o.scene_given = true;
        } else if (arg == "--device") {
            if (!take(o.device)) return false;
            // Looked up now so that a misspelt name stops the start with the list of known ones.
            if (!find_profile(o.device)) {
                error =
                    "unknown device profile \"" + o.device + "\" (known: " + profile_list() + ")";
                return false;
            }
        } else if (arg == "--size") {
            // The text goes into v first, so the message can quote what was typed when it is no
            // size.
            if (!take(v)) return false;
            if (!read_size(v, o.width, o.height)) {
                error = "--size needs WIDTHxHEIGHT, such as 1280x720, not \"" + v + "\"";
                return false;
            }
        } else if (arg == "--frames") {
            long n = 0;
            if (!take(v)) return false;
            // Starts at 1, so zero frames cannot be asked for.
            if (!read_long(v, 1, LONG_MAX, n)) {
                error = "--frames needs a positive number, not \"" + v + "\"";
                return false;
            }
            o.frames = n;
        } else if (arg == "--seconds") {
            if (!take(v)) return false;
            if (!read_seconds(v, o.seconds)) {
                error = "--seconds needs a positive number of seconds, not \"" + v + "\"";
                return false;
            }
        } else if (arg == "--console") {
            if (!flag()) return false;
            o.console = true;
        } else if (arg == "--script") {
            if (!take(o.script)) return false;
        } else if (arg == "--seed") {
            if (!take(v)) return false;
            errno = 0;
            char* end = nullptr;
            const unsigned long long n = std::strtoull(v.c_str(), &end, 10);
            // strtoull accepts a minus sign and wraps the number round, so "-1" would become the
            // largest seed; asking for a leading digit prevents that. Reading v[0] is fine because
            // take() has refused empty values.
            if (v[0] < '0' || v[0] > '9' || errno != 0 || *end != '\0') {
                error = "--seed needs a whole number, not \"" + v + "\"";
                return false;
            }
            o.seed = n;
            // Any number is a valid seed, 0 included, so a separate mark has to say that one was
            // given.
            o.has_seed = true;
        } else if (arg == "--link") {
            if (!take(o.link)) return false;
        } else if (arg == "--render-png") {
            if (!take(o.render_png)) return false;
        } else if (arg == "--font") {
            if (!take(o.font)) return false;
        } else if (arg == "--software") {
            if (!flag()) return false;
            // --software and --accelerated set the same field, so the later one on the command
            // line wins.
            o.software = true;
        } else if (arg == "--accelerated") {
            if (!flag()) return false;
            o.software = false;
        } else if (arg == "--always-draw") {
            if (!flag()) return false;
            o.always_draw = true;
        } else if (arg == "--stats") {
            if (!flag()) return false;
            o.stats = true;
        } else if (arg == "--developer") {
            if (!flag()) return false;
            o.developer = true;
        } else if (arg == "--export-history") {
            if (!take(o.export_history)) return false;
        } else if (arg == "--verbose") {
            if (!flag()) return false;
            o.verbose = true;
        } else {
            // Quotes the argument as typed, with any "=value" that was split off arg. No value has
            // been taken at this point, so i still points at it.
            error = "unknown option \"" + args[i] + "\" (see --help)";
            return false;
        }
    }
    // Looks at the options alone: STARSUMS_PREFS in the environment together with --family is no
    // conflict, since plays_family() lets the option win.
    if (!o.prefs.empty() && (!o.family.empty() || !o.child.empty())) {
        error =
            "--prefs plays on one store without a family: it cannot go with --family or --child";
        return false;
    }
    // Both supply console lines, from standard input or from a file, and just one source is
    // allowed in a run.
    if (o.console && !o.script.empty()) {
        error = "--console and --script cannot be used together";
        return false;
    }
    return true;
}

}  // namespace desktop
