#pragma once

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

namespace scenes {

// Build indexes of the six scenes.
inline constexpr int kMainMenu = 0;
inline constexpr int kLevelRun = 1;
inline constexpr int kLevelMapPhone = 2;
inline constexpr int kModeSelection = 3;
inline constexpr int kDailyChallenge = 4;
inline constexpr int kLevelMapTablet = 5;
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
void build_grown_ups(engine::Scene& scene);

}  // namespace scenes
