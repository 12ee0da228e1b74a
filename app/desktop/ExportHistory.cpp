#include "app/desktop/ExportHistory.h"

#include <sys/stat.h>

#include <iostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/history/AnswerHistory.h"
#include "engine/platform/Paths.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/menus/HistoryExport.h"

namespace desktop {

int export_history(const Options& options) {
    engine::Engine engine;
    engine.log().set_echo(true);
    const std::string store_path =
        options.prefs.empty() ? engine::default_store_path() : options.prefs;
    struct stat info {};
    if (stat(store_path.c_str(), &info) == 0) {
        auto store = engine::PreferenceStore::open_file(store_path, engine.log());
        if (!store) {
            std::cerr << "starsums: cannot read the store " << store_path << "\n";
            return 1;
        }
        engine.set_prefs(std::move(store));
    }
    std::string error;
    if (!game::export_history(engine.history(), options.export_history, error)) {
        std::cerr << "starsums: " << error << "\n";
        return 1;
    }
    std::cout << "starsums: wrote " << engine.history().size() << " answers to "
              << options.export_history << "\n";
    return 0;
}

}  // namespace desktop
