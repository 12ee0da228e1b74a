// starsums-console: runs console commands against the game's real scenes, headless.
//
//   starsums-console [--prefs PATH [--shared-store] | --family DIR] [--verbose] [SCRIPT]
//   starsums-console --glossary
//
// Reads the commands from SCRIPT, or from standard input when no SCRIPT (or "-") is given,
// and writes the answers to standard output. Exit status: 0 when every command succeeded,
// 1 when a command answered an error or the store could not be opened or written (or is in
// use by a running game), 2 for a bad command line or an unreadable script.

#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "app/console/Console.h"
#include "app/console/FamilyOpening.h"
#include "app/console/Glossary.h"
#include "app/console/StoreOpening.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "scenes/Catalogue.h"

namespace {

// Goes to standard output for --help, but to standard error after a bad command line, so that it
// does not mix with the answers.
const char* const kUsage =
    "usage: starsums-console [--prefs PATH [--shared-store] | --family DIR] [--verbose]\n"
    "                        [SCRIPT]\n"
    "\n"
    "Runs console commands (one per line) from SCRIPT, or standard input, against the\n"
    "game's scenes without a window, and answers each on standard output.\n"
    "\n"
    "  --prefs PATH  use the store file at PATH (created when missing, committed at the\n"
    "                end); without it the run starts with an empty in-memory store\n"
    "  --shared-store  open the store even while a game (or another console) uses it;\n"
    "                the two then write the same keys over each other\n"
    "  --family DIR  keep a family in DIR (made when missing): `child add`, `child use`,\n"
    "                `child list`, `child remove` manage the children; no child plays (an\n"
    "                empty in-memory store) until `child use NAME`\n"
    "  --verbose     echo the game's log lines to standard error as they are written\n"
    "  --glossary    write the glossary (every component's named fields and operations\n"
    "                and every store key, with their meanings) as Markdown, and exit\n"
    "  --help        show this text\n"
    "\n"
    "Commands include `describe SELECTOR`: each matched component's type, its fields\n"
    "(name, kind, current value) and operations, with their meanings, then `end`.\n"
    "\n"
    "Exit status: 0 all commands succeeded, 1 a command answered an error or the store\n"
    "failed or was in use, 2 bad command line or unreadable script.\n";

}  // namespace

// Reads the whole command line before the engine is made, so a bad option exits with 2 before a
// store is touched. After that come the family or the store, the scenes, the commands and last the
// commit.
int main(int argc, char** argv) {
    std::string prefs_path;
    // Kept apart from prefs_path so that an empty path, as in --prefs=, still counts as given.
    // family_dir has no such flag: when it is empty, no family is opened.
    bool have_prefs = false;
    std::string family_dir;
    bool verbose = false;
    bool shared_store = false;
    std::string script;
    bool have_script = false;
    // Arguments take effect from left to right: --help and --glossary answer at once, so what
    // follows them is not checked, while an error before them ends the run first.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (arg == "--glossary") {
            std::cout << app::glossary_markdown();
            return 0;
        }
        if (arg == "--verbose") {
            verbose = true;
        } else if (arg == "--shared-store") {
            shared_store = true;
        } else if (arg == "--prefs") {
            if (i + 1 >= argc) {
                std::cerr << "starsums-console: --prefs needs a PATH\n" << kUsage;
                return 2;
            }
            // Stepping i past the value keeps it from being read as an option of its own: in
            // "--prefs --verbose" the path is "--verbose".
            prefs_path = argv[++i];
            have_prefs = true;
        } else if (arg == "--family") {
            if (i + 1 >= argc) {
                std::cerr << "starsums-console: --family needs a DIR\n" << kUsage;
                return 2;
            }
            family_dir = argv[++i];
        } else if (arg.rfind("--family=", 0) == 0) {
            // The prefix "--family=" is 9 characters long, so "--family=kids" leaves "kids";
            // "--prefs=" below has 8.
            family_dir = arg.substr(9);
        } else if (arg.rfind("--prefs=", 0) == 0) {
            prefs_path = arg.substr(8);
            have_prefs = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            // A lone "-" is one character long and so does not end up here; it is kept as the
            // SCRIPT, which later selects standard input.
            std::cerr << "starsums-console: unknown option " << arg << "\n" << kUsage;
            return 2;
        } else if (have_script) {
            std::cerr << "starsums-console: only one SCRIPT may be given\n" << kUsage;
            return 2;
        } else {
            script = arg;
            have_script = true;
        }
    }

    if (have_prefs && !family_dir.empty()) {
        std::cerr << "starsums-console: --prefs and --family cannot be used together\n" << kUsage;
        return 2;
    }

    // Declared before the console, which works on it, so that the console is destroyed first.
    engine::Engine engine;
    bool store_failed = false;
    if (!family_dir.empty()) {
        // Only Failed ends the run. Any other state goes on to the commands, which can still add
        // or choose a child.
        const app::FamilyOpening family = app::open_family(engine, family_dir, {}, false);
        if (family.state == app::FamilyOpening::State::Failed) {
            std::cerr << "starsums-console: error: " << family.message << "\n";
            return 1;
        }
    }
    app::StoreOpening opened;
    if (have_prefs) {
        app::StoreRequest request;
        request.path = prefs_path;
        // With --shared-store no lock object is made, so open_store cannot answer InUse and the
        // exit below is not taken.
        request.lock = !shared_store;
        // Problems with the store file always reach standard error (the log echoes while the
        // file is opened), and stay readable by `log` as well.
        request.echo_while_opening = engine::Log::Echo::All;
        opened = app::open_store(engine, request, [](const std::string& line) {
            std::cerr << "starsums-console: error: " << line << "\n";
        });
        if (opened.state == app::StoreOpening::State::InUse) {
            std::cerr << "starsums-console: error: the store " << prefs_path
                      << " is in use by a running game; --shared-store opens it all the same\n";
            // Leaves before a command is read or a commit is made, so this run writes nothing over
            // the other program's progress.
            return 1;
        }
        if (opened.state == app::StoreOpening::State::InMemory) {
            std::cerr << "starsums-console: error: cannot open the store " << prefs_path
                      << "; the run uses an empty in-memory store\n";
            // The commands still run, against memory; the flag carries the failure to the exit
            // status at the end.
            store_failed = true;
        }
    }
    // From here on --verbose alone decides the echo, in place of the Echo::All set for opening the
    // store.
    engine.log().set_echo(verbose);

    scenes::register_all(engine.scenes());
    app::Console console(engine);

    int status = 0;
    if (have_script && script != "-") {
        // Binary mode hands over the script's bytes as they are, with no translation of line ends
        // on any platform.
        std::ifstream in(script, std::ios::binary);
        if (!in) {
            std::cerr << "starsums-console: cannot read the script " << script << "\n";
            return 2;
        }
        status = console.run(in, std::cout);
    } else {
        status = console.run(std::cin, std::cout);
    }

    // Comes after the run so that the commands' own changes are committed too. An empty text means
    // nothing was lost; otherwise the status becomes 1 even when every command succeeded.
    if (std::string lost = engine.prefs().commit_at_quit(); !lost.empty()) {
        std::cerr << "starsums-console: error: " << lost << "\n";
        status = 1;
    }
    // A store that could not be opened outweighs a good run: with store_failed set, a status of 0
    // still exits as 1.
    return store_failed ? 1 : status;
}
