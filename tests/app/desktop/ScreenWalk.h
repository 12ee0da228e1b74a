#pragma once

// Walks every screen a player can see: each scene of the catalogue in a few moments of its
// life, and each panel a scene keeps hidden shown in turn over it. The look tests (contrast,
// touch targets) run their checks on every state the walk reaches, so a screen added to the
// catalogue later is checked without a line here.

#include <functional>
#include <string>
#include <vector>

#include "app/sdl/Platform.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "scenes/Catalogue.h"
#include "tests/support/Look.h"

namespace walk {

/// Objects of the subtree, depth first, parents before children.
inline void collect(engine::Object& o, std::vector<engine::Object*>& out) {
    out.push_back(&o);
    for (engine::Object* c : o.children()) collect(*c, out);
}

inline std::vector<engine::Object*> objects(engine::Scene& scene) {
    std::vector<engine::Object*> out;
    for (engine::Object* root : scene.roots()) collect(*root, out);
    return out;
}

inline std::string path_of(const engine::Object& o) {
    std::string p = o.name();
    for (const engine::Object* a = o.parent(); a != nullptr; a = a->parent()) {
        p = a->name() + "/" + p;
    }
    return p;
}

/// Whether the subtree holds a text or a button: something to read or press.
inline bool holds_something(engine::Object& o) {
    if (look::has_label(o) || look::has_button(o)) return true;
    for (engine::Object* c : o.children()) {
        if (holds_something(*c)) return true;
    }
    return false;
}

/// The store of a player who has seen the first-run screens, in the given language.
inline void settled_player(engine::Engine& engine, int language) {
    auto& p = engine.prefs();
    p.set_int("anfang", 2);
    p.set_int("anfang3", 2);
    p.set_int("sprache", language);
    p.set_int("spalter", 8);
    p.set_string("name", "Mila");
    p.set_int("modus", 2);
    p.set_int("level0", 3);
    p.set_int("xp0", 400);
    p.set_int("max", 1000);
}

/// One state of one screen, ready to be looked at.
struct State {
    std::string name;
    engine::Scene* scene;
    int index;
    /// The panel just shown over the scene (what lies behind it may be dimmed on purpose),
    /// or nullptr when the whole screen counts.
    engine::Object* panel = nullptr;
    /// Whether o belongs to what this state shows.
    [[nodiscard]] bool covers(const engine::Object& o) const {
        for (const engine::Object* a = &o; a != nullptr; a = a->parent()) {
            if (a == panel) return true;
        }
        return panel == nullptr;
    }
};

/// Calls look(state) for every scene of the catalogue (indexes 0 to 63) in every language and
/// on every device given: once the scene has started, after five seconds of play (the level
/// run's countdown is over and a question shows), and then with each hidden object that
/// holds something to see or press shown over the started scene.
inline void every_state(const std::vector<int>& languages,
                        const std::vector<const desktop::DeviceProfile*>& devices,
                        const std::function<void(const State&)>& look) {
    for (const desktop::DeviceProfile* device : devices) {
        for (int language : languages) {
            for (int index = 0; index < 64; ++index) {
                engine::Engine engine;
                engine.log().set_echo(false);
                scenes::register_all(engine.scenes());
                if (!engine.scenes().has(index)) continue;
                engine.device().set(desktop::device_info(nullptr, device));
                settled_player(engine, language);
                for (bool first_run : {false, true}) {
                    if (first_run) {
                        // The main menu's first-run screens only show to a new player.
                        if (index != scenes::kMainMenu) continue;
                        engine.prefs().clear();
                        engine.prefs().set_int("sprache", language);
                    }
                    engine.scenes().load_now(index);
                    engine::Scene* scene = engine.scenes().active();
                    if (scene == nullptr) continue;
                    const std::string where = std::string(device ? device->name : "desktop") +
                                              " lang " + std::to_string(language) + " scene " +
                                              std::to_string(index) +
                                              (first_run ? " new player" : "");
                    engine.frame(1.0f / 60.0f);
                    look(State{where + " start", scene, index});
                    for (int i = 0; i < 300 && engine.scenes().active() == scene; ++i) {
                        engine.frame(1.0f / 60.0f);
                    }
                    if (engine.scenes().active() != scene) continue;
                    look(State{where + " at 5 s", scene, index});
                    // Panels are shown over the screen as it starts, so that no two moments
                    // of its life are mixed (the question marks over the answers).
                    engine.scenes().load_now(index);
                    scene = engine.scenes().active();
                    if (scene == nullptr) continue;
                    engine.frame(1.0f / 60.0f);
                    // The panels: hidden objects in a shown parent, each shown in turn (with
                    // the panels nested in it one level down), then hidden again.
                    for (engine::Object* o : objects(*scene)) {
                        if (o->active_self() || o->parent() == nullptr ||
                            !o->parent()->active_in_hierarchy() || !holds_something(*o)) {
                            continue;
                        }
                        o->set_active(true);
                        look(State{where + " showing " + path_of(*o), scene, index, o});
                        for (engine::Object* inner : o->children()) {
                            if (inner->active_self() || !holds_something(*inner)) continue;
                            inner->set_active(true);
                            look(State{where + " showing " + path_of(*inner), scene, index, inner});
                            inner->set_active(false);
                        }
                        o->set_active(false);
                    }
                }
            }
        }
    }
}

}  // namespace walk
