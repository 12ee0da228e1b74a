// starsums: the game in a window. See --help for the options.

#include <iostream>
#include <string>
#include <vector>

#include "app/desktop/App.h"
#include "app/desktop/ExportHistory.h"
#include "app/desktop/Options.h"

// Fontconfig keeps its configuration until FcFini, which a program that draws text until it
// quits never needs; sanitizer builds are told so (the function is unused otherwise).
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    desktop::Options options;
    std::string error;
    if (!desktop::parse_options(args, options, error)) {
        std::cerr << "starsums: " << error << "\n";
        return 2;
    }
    if (options.help) {
        std::cout << desktop::usage();
        return 0;
    }
    if (options.version) {
        std::cout << "starsums " << desktop::version() << "\n";
        return 0;
    }
    if (!options.export_history.empty()) return desktop::export_history(options);
    return desktop::run_game(options);
}
