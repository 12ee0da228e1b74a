#include "app/desktop/ExportHistory.h"

#include <sys/stat.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/history/AnswerHistory.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Paths.h"
#include "engine/prefs/Family.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/grown-ups/HistoryExport.h"

namespace desktop {

namespace {

bool exists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

// One child's store and the answers it keeps, read for the export.
struct ChildAnswers {
    std::string name;
    std::unique_ptr<engine::PreferenceStore> store;
    std::unique_ptr<engine::AnswerHistory> history;
    ChildAnswers() = default;
    ChildAnswers(ChildAnswers&&) = default;
    ChildAnswers& operator=(ChildAnswers&&) = default;
    ~ChildAnswers() {
        // The history's statements live on the store's database.
        if (history) history->close();
    }
};

// Every child of the family (or the one named), with a child column unless one is named.
int export_family(const Options& options, engine::Engine& engine, const std::string& dir) {
    std::string error;
    std::unique_ptr<engine::Family> family = engine::Family::open(dir, error);
    if (!family) {
        std::cerr << "starsums: " << error << "\n";
        return 1;
    }
    std::vector<engine::Child> children = family->children();
    if (!options.child.empty()) {
        std::optional<engine::Child> one = family->find(options.child);
        if (!one) {
            std::string known;
            for (const engine::Child& c : children) known += (known.empty() ? "" : ", ") + c.name;
            std::cerr << "starsums: no child is called \"" << options.child
                      << "\" (known: " << (known.empty() ? "none" : known) << ")\n";
            return 1;
        }
        children = {*one};
    }
    std::vector<ChildAnswers> read;
    std::size_t answers = 0;
    for (const engine::Child& c : children) {
        ChildAnswers child;
        child.name = c.name;
        child.history = std::make_unique<engine::AnswerHistory>(engine.clock());
        if (const std::string path = family->store_path(c); exists(path)) {
            // An export only reads: a damaged store stays where it is for the game to deal with.
            child.store = engine::PreferenceStore::open_file_for_reading(path, engine.log());
            if (!child.store) {
                std::cerr << "starsums: cannot read the store " << path << "\n";
                return 1;
            }
            child.history->attach(*child.store, engine.log());
        }
        answers += child.history->size();
        read.push_back(std::move(child));
    }
    std::string text;
    if (!options.child.empty()) {
        text = game::history_csv(*read.front().history);
    } else {
        std::vector<game::ChildHistory> all;
        for (const ChildAnswers& c : read) all.push_back({c.name, c.history.get()});
        text = game::family_history_csv(all);
    }
    if (!game::write_csv_file(text, options.export_history, error)) {
        std::cerr << "starsums: " << error << "\n";
        return 1;
    }
    std::cout << "starsums: wrote " << answers << " answers of " << read.size()
              << (read.size() == 1 ? " child" : " children") << " to " << options.export_history
              << "\n";
    return 0;
}

}  // namespace

int export_history(const Options& options) {
    engine::Engine engine;
    engine.log().set_echo(true);
    // A family's registry, once there, holds every child; before it (a single store, or a
    // folder never played in) the export reads the one store as it always did.
    if (plays_family(options)) {
        const std::string dir = family_dir(options);
        if (!options.child.empty() || exists(dir + "/" + engine::Family::registry_file)) {
            return export_family(options, engine, dir);
        }
    }
    const std::string store_path =
        options.prefs.empty()
            ? (plays_family(options) ? family_dir(options) + "/" + engine::Family::single_store_file
                                     : engine::default_store_path())
            : options.prefs;
    struct stat info {};
    if (stat(store_path.c_str(), &info) == 0) {
        // An export only reads: a damaged store stays where it is for the game to deal with.
        auto store = engine::PreferenceStore::open_file_for_reading(store_path, engine.log());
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
