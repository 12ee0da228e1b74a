#pragma once

#include <cstdint>
#include <string>

namespace engine {
class PreferenceStore;
}

namespace game {

/// How a grown-up has set the pace of the level runs and drills for this child. Each setting
/// is a key of its own; an absent key (or any value the game does not know) means the game as
/// designed, so a store without them plays exactly as it always has.
struct Pace {
    /// The time budget is this many times the designed one (1 as designed; 2, 3, 5 or 10).
    std::int32_t time_factor = 1;
    /// No time limit: the clock is hidden and nothing is lost by time.
    bool no_time_limit = false;
    /// The hearts a run has (3 as designed, or 5); 0: no losing by mistakes.
    std::int32_t hearts = 3;
    /// After the second wrong try at a question, the right answer is marked.
    bool show_me = false;

    [[nodiscard]] bool as_designed() const;
    friend bool operator==(const Pace&, const Pace&) = default;
};

namespace keys {
/// 2, 3, 5 or 10: the time factor; -1: no time limit.
inline constexpr const char* pace_time = "pace_time";
/// 5: five hearts; -1: no losing by mistakes.
inline constexpr const char* pace_hearts = "pace_hearts";
/// 1: show the right answer after the second wrong try.
inline constexpr const char* pace_help = "pace_help";
/// 1: calm motion (shakes, bounces, pulses and pops as short fades); it changes no pace.
inline constexpr const char* calm_motion = "calm_motion";
}  // namespace keys

/// Whether this child's motion is calm (the store's own setting; a browser may ask for calm
/// motion as well, see engine::Engine::calm_motion).
[[nodiscard]] bool read_calm_motion(const engine::PreferenceStore& prefs);
/// Writes the setting; off (as designed) removes its key.
void store_calm_motion(engine::PreferenceStore& prefs, bool calm);

/// The pace an answer was given at, as the answer history keeps it: 0 as designed, otherwise
/// the time (2, 3, 5 or 10 for the factor, 15 for no limit) plus 16 for five hearts or 32 for
/// no losing, plus 64 for "show me".
[[nodiscard]] std::int32_t history_pace(const Pace& pace);
/// The pace a history value stands for; bits it does not know are left out.
[[nodiscard]] Pace pace_of_history(std::int32_t value);
/// The history value in words for the export: "designed", or the changed settings joined by
/// " + " ("time x10 + 5 hearts", "no time limit + show me"); "changed" for a value whose
/// settings this game does not know.
[[nodiscard]] std::string pace_words(std::int32_t value);

/// The pace the store holds (unknown values read as designed).
[[nodiscard]] Pace read_pace(const engine::PreferenceStore& prefs);
/// Writes the pace; a setting at its design value removes its key.
void store_pace(engine::PreferenceStore& prefs, const Pace& pace);

/// The choices of each setting in the order the grown-ups' panel steps through them.
inline constexpr std::int32_t kTimeChoices[] = {1, 2, 3, 5, 10, 0};  // 0: no time limit
inline constexpr std::int32_t kHeartChoices[] = {3, 5, 0};           // 0: no losing

/// The share of the time bonus a right answer earns with the clock stretched by this pace:
/// the time left counts as its share of the budget, on the designed budget, so a stretched
/// clock gives the same bonus for the same share of the time as the designed one.
[[nodiscard]] float bonus_scale(const Pace& pace);

}  // namespace game
