#pragma once

#include <cstdint>
#include <string>

namespace engine {
class PreferenceStore;
}

// The keys of the progress store and the vocabulary they are built from: the operation-mode
// catalogue, the three tiers and the level numbering. Every per-mode and per-level key of
// the game is formed here and nowhere else.
namespace game {

/// One operation mode of the catalogue.
struct Mode {
    std::int32_t modus;          // value under "modus"
    const char* suffix;          // appended to per-mode keys ("" for multiplication)
    const char* star_total_key;  // "sternemulti", "sterneadd", ...
    std::int32_t tier_constant[3];
    std::int32_t age_cap;
};

// The "modus" values of the catalogue: the six operations and the mixed mode.
inline constexpr std::int32_t kMultiplication = 1;
inline constexpr std::int32_t kAddition = 2;
inline constexpr std::int32_t kDivision = 3;
inline constexpr std::int32_t kSubtraction = 4;
inline constexpr std::int32_t kSquares = 5;
inline constexpr std::int32_t kRoots = 6;
inline constexpr std::int32_t kMixedMode = 2107;
inline constexpr std::int32_t kLevelsPerTier = 35;

/// The catalogue entry of a "modus" value, or nullptr for a value outside it.
[[nodiscard]] const Mode* find_mode(std::int32_t modus);

/// Tier index of a level button's code: "m" 1, "s" 2, anything else 0.
[[nodiscard]] std::int32_t tier_index_of_code(const std::string& code);
/// Tier index of a global level number: 0 for g <= 35, 1 for 36..70, 2 above.
[[nodiscard]] std::int32_t tier_index_of_level(std::int32_t g);
/// "einfach", "mittel" or "schwer" for a tier index (anything above 1 is "schwer").
[[nodiscard]] const char* tier_word(std::int32_t tier_index);
/// Global level number g = t + 35 x tier index (wrapping).
[[nodiscard]] std::int32_t global_level(std::int32_t tier_level, std::int32_t tier_index);

/// Per-level keys of global level g in the mode with suffix s.
namespace keys {
/// decimal(g) + s: holds g once the level was won.
[[nodiscard]] std::string completion(std::int32_t g, const std::string& s);
/// decimal(g - 1000) + s: best star count.
[[nodiscard]] std::string star(std::int32_t g, const std::string& s);
/// decimal(g) + "sternl" + s: highest star count the level map has shown.
[[nodiscard]] std::string star_cache(std::int32_t g, const std::string& s);
/// tier word of g + s: won runs in that tier.
[[nodiscard]] std::string tier_counter(std::int32_t g, const std::string& s);

// Per-mode selection keys of the level the next run plays.
[[nodiscard]] std::string levellos(const std::string& s);
[[nodiscard]] std::string level(const std::string& s);
[[nodiscard]] std::string splevel(const std::string& s);
[[nodiscard]] std::string s1(const std::string& s);
[[nodiscard]] std::string s2(const std::string& s);
[[nodiscard]] std::string sschw(const std::string& s);

// Keys without a mode suffix.
inline constexpr const char* modus = "modus";
inline constexpr const char* nalter = "nalter";
inline constexpr const char* level0 = "level0";
inline constexpr const char* xp0 = "xp0";
inline constexpr const char* max = "max";
inline constexpr const char* spalter = "spalter";
inline constexpr const char* name = "name";
inline constexpr const char* anfang = "anfang";
inline constexpr const char* anfang3 = "anfang3";
inline constexpr const char* sprache = "sprache";
inline constexpr const char* volume = "volume";
inline constexpr const char* musik = "musik";
/// 1 when each new question is read aloud by itself; 0 or absent when not.
inline constexpr const char* read_aloud = "read_aloud";
inline constexpr const char* load2 = "load2";
inline constexpr const char* laden = "laden";
inline constexpr const char* ladebildschirm = "ladebildschirm";
inline constexpr const char* daily = "daily";
inline constexpr const char* tagx = "tagx";
inline constexpr const char* heutegeschafft = "heutegeschafft";
inline constexpr const char* heutegeschafftx = "heutegeschafftx";
inline constexpr const char* verlorentimer = "verlorentimer";

// Keys of the daily challenge alone.
inline constexpr const char* LastRewardTime = "LastRewardTime";
inline constexpr const char* LastReward = "LastReward";
inline constexpr const char* DebugTime = "DebugTime";
inline constexpr const char* onpress0 = "onpress0";
inline constexpr const char* stunde8 = "stunde8";
inline constexpr const char* time1 = "time1";
inline constexpr const char* time2 = "time2";
inline constexpr const char* reward = "reward";
inline constexpr const char* fest = "fest";
inline constexpr const char* difference2 = "difference2";
inline constexpr const char* dailyspielen = "dailyspielen";
inline constexpr const char* day2 = "day2";
inline constexpr const char* day3 = "day3";
/// Where a claim time that no longer reads as a date-time is kept, so nothing is lost.
inline constexpr const char* LastRewardTimeBroken = "LastRewardTimeBroken";
}  // namespace keys

/// Question bounds of a level as the level map and the next-level step compute them:
/// s2 = tier constant + age / 3 + level / 5 - level / 12, s1 = s2 / 3 (integer divisions).
struct Bounds {
    std::int32_t s1;
    std::int32_t s2;
};
[[nodiscard]] Bounds level_bounds(std::int32_t tier_constant, std::int32_t age,
                                  std::int32_t tier_level);

/// The player's experience as the store keeps it: points on the bar ("xp0"), the cost of the
/// next level-up ("max") and the experience level ("level0").
struct Experience {
    std::int32_t xp = 0;
    std::int32_t max = 0;
    std::int32_t level = 0;
};
[[nodiscard]] Experience read_experience(const engine::PreferenceStore& prefs);
void store_experience(engine::PreferenceStore& prefs, const Experience& e);
/// What a run that earned `earned` points on top of `before` leaves, as the post-run menu and
/// the experience bar book it: one level-up per full bar (each raises the next cost by 500),
/// the rest rounded to the nearest integer, halves to even.
[[nodiscard]] Experience experience_after(Experience before, float earned);

}  // namespace game
