#pragma once

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

namespace scenes {

// Build indexes of the scenes.
inline constexpr int kMainMenu = 0;
inline constexpr int kLevelRun = 1;
inline constexpr int kLevelMapPhone = 2;
inline constexpr int kModeSelection = 3;
inline constexpr int kDailyChallenge = 4;
inline constexpr int kLevelMapTablet = 5;
// Practice: the multiplication run, the four drills and the screen that lists them.
inline constexpr int kMultiplicationRun = 6;
inline constexpr int kMultiplicationDrill = 7;
inline constexpr int kTimesTablesDrill = 8;
inline constexpr int kAdditionDrill = 9;
inline constexpr int kPowersDrill = 10;
inline constexpr int kPractice = 11;
inline constexpr int kGrownUps = 12;

/// Registers every scene of the game under its build index.
void register_all(engine::SceneManager& scenes);

// One builder per scene, each in its own file.
void build_main_menu(engine::Scene& scene);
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

}  // namespace scenes
