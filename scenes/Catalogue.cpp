/*
 * Hands the scene manager the game's fifteen screens, each as a build index, a name and a builder
 * function, then sets one common builder for what the screens share. The builders are passed here
 * as functions, not called.
 */
#include "scenes/Catalogue.h"

#include "engine/core/SceneManager.h"
#include "scenes/StoreNotice.h"

namespace scenes {

namespace {

void build_common(engine::Scene& scene) {
    // Every screen can tell the player when progress cannot be saved.
    add_store_banner(scene);
}

}  // namespace

void register_all(engine::SceneManager& scenes) {
    // Each row must pair a constant with its own builder: the builders all have the same
    // signature, so the compiler accepts a swapped pair and the index would then lead to the wrong
    // screen.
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
