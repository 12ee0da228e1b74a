#pragma once

// The build indexes of the game's scenes: the game loads scenes by these numbers, and the
// scene catalogue registers each scene under its number.
namespace game::scene {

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
// Several children on one device: who is playing.
inline constexpr int kPicker = 13;
// The practice that schedules each child's facts.
inline constexpr int kTrickyFacts = 14;

}  // namespace game::scene
