#include "scenes/Catalogue.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "scenes/StoreNotice.h"

namespace scenes {

bool answers_with_sound(int index) {
    switch (index) {
        case kLevelRun:
        case kMultiplicationRun:
        case kDailyChallenge:
        case kMultiplicationDrill:
        case kTimesTablesDrill:
        case kAdditionDrill:
        case kPowersDrill:
        case kPractice:
        case kTrickyFacts:
            return true;
        default:
            return false;
    }
}

namespace {

void build_common(engine::Scene& scene) {
    // Where an answer is met by a chime, the sound must follow the press at once; the menus
    // let the device take longer pieces, which costs the sound server less while a tune plays.
    scene.engine().audio().set_latency(answers_with_sound(scene.index())
                                           ? engine::AudioBackend::Latency::low
                                           : engine::AudioBackend::Latency::relaxed);
    // Every screen can tell the player when progress cannot be saved.
    add_store_banner(scene);
}

}  // namespace

void register_all(engine::SceneManager& scenes) {
    scenes.add(kMainMenu, "Main menu", build_main_menu);
    scenes.add(kLevelRun, "Level run", build_level_run);
    scenes.add(kLevelMapPhone, "Level map (phone)", build_level_map_phone);
    scenes.add(kModeSelection, "Mode selection", build_mode_selection);
    scenes.add(kDailyChallenge, "Daily challenge", build_daily_challenge);
    scenes.add(kLevelMapTablet, "Level map (tablet)", build_level_map_tablet);
    scenes.add(kMultiplicationRun, "Multiplication run", build_multiplication_run);
    scenes.add(kMultiplicationDrill, "Multiplication drill", build_multiplication_drill);
    scenes.add(kTimesTablesDrill, "Times tables drill", build_times_tables_drill);
    scenes.add(kAdditionDrill, "Addition drill", build_addition_drill);
    scenes.add(kPowersDrill, "Squares and cubes drill", build_powers_drill);
    scenes.add(kPractice, "Practice", build_practice);
    scenes.add(kGrownUps, "Grown-ups", build_grown_ups);
    scenes.add(kPicker, "Who is playing", build_picker);
    scenes.add(kTrickyFacts, "Tricky facts", build_tricky_facts);
    scenes.set_common_builder(build_common);
}

}  // namespace scenes
