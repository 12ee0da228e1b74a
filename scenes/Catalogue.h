/*
 * Gives scene code one place for the scene numbers and the builders behind them. The numbers are
 * aliases of the game's own constants, so both sides agree on them, and register_all joins each
 * number to its builder. A new scene needs an alias, a builder declaration and a row in
 * register_all.
 */
#pragma once

#include "game/state/SceneIndex.h"

namespace engine {
// Forward declarations are enough here, since these types appear only as reference parameters; a
// file that uses their members includes the engine headers itself.
class Scene;
class SceneManager;
}  // namespace engine

namespace scenes {

// Build indexes of the scenes, as the game loads them.
inline constexpr int kMainMenu = game::scene::kMainMenu;
// Renumbering belongs in game::scene: a literal here would let the two sets drift apart.
inline constexpr int kLevelRun = game::scene::kLevelRun;
inline constexpr int kLevelMapPhone = game::scene::kLevelMapPhone;
inline constexpr int kModeSelection = game::scene::kModeSelection;
inline constexpr int kDailyChallenge = game::scene::kDailyChallenge;
inline constexpr int kLevelMapTablet = game::scene::kLevelMapTablet;
inline constexpr int kMultiplicationRun = game::scene::kMultiplicationRun;
inline constexpr int kMultiplicationDrill = game::scene::kMultiplicationDrill;
inline constexpr int kTimesTablesDrill = game::scene::kTimesTablesDrill;
inline constexpr int kAdditionDrill = game::scene::kAdditionDrill;
inline constexpr int kPowersDrill = game::scene::kPowersDrill;
inline constexpr int kPractice = game::scene::kPractice;
inline constexpr int kGrownUps = game::scene::kGrownUps;
inline constexpr int kPicker = game::scene::kPicker;
inline constexpr int kTrickyFacts = game::scene::kTrickyFacts;

/// Registers every scene of the game under its build index.
void register_all(engine::SceneManager& scenes);

// One builder per scene, each in its own file.
void build_main_menu(engine::Scene& scene);
// A builder returns nothing and leaves its result in the scene it is given.
void build_level_run(engine::Scene& scene);
void build_level_map_phone(engine::Scene& scene);
void build_mode_selection(engine::Scene& scene);
void build_daily_challenge(engine::Scene& scene);
void build_level_map_tablet(engine::Scene& scene);
void build_multiplication_run(engine::Scene& scene);
void build_multiplication_drill(engine::Scene& scene);
void build_times_tables_drill(engine::Scene& scene);
void build_addition_drill(engine::Scene& scene);
void build_powers_drill(engine::Scene& scene);
void build_practice(engine::Scene& scene);
void build_grown_ups(engine::Scene& scene);
void build_picker(engine::Scene& scene);
void build_tricky_facts(engine::Scene& scene);

}  // namespace scenes
