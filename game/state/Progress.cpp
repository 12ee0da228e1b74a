/*
 * Builds the strings that progress is stored under, from a level number or a fixed word plus the
 * suffix of a mode, and works out tiers, question bounds and experience. Levels are numbered
 * through all tiers, 35 to each, so the tier can be found again from the number alone. Integer
 * sums on stored values go through wrapping helpers, so extreme values wrap round instead of
 * overflowing.
 */
#include "game/state/Progress.h"

#include "engine/platform/Numbers.h"
#include "engine/prefs/PreferenceStore.h"

namespace game {

namespace {

constexpr Mode kModes[] = {
    {kMultiplication, "", "sternemulti", {1, 3, 5}, 35},
    {kAddition, "add", "sterneadd", {2, 3, 5}, 35},
    {kDivision, "divi", "sternedivi", {2, 3, 5}, 25},
    {kSubtraction, "sub", "sternesub", {2, 3, 6}, 35},
    {kSquares, "pot", "sternepot", {2, 3, 8}, 35},
    {kRoots, "wur", "sternewur", {5, 8, 12}, 35},
    {kMixedMode, "gem", "sternegem", {2, 4, 6}, 35},
};

}  // namespace

// The result points into the constant table: it stays valid and must not be freed.
const Mode* find_mode(std::int32_t modus) {
    for (const Mode& m : kModes) {
        if (m.modus == modus) return &m;
    }
    return nullptr;
}

std::int32_t tier_index_of_code(const std::string& code) {
    if (code == "m") return 1;
    if (code == "s") return 2;
    return 0;
}

std::int32_t tier_index_of_level(std::int32_t g) {
    if (g <= 35) return 0;
    if (g <= 70) return 1;
    return 2;
}

const char* tier_word(std::int32_t tier_index) {
    if (tier_index <= 0) return "einfach";
    if (tier_index == 1) return "mittel";
    return "schwer";
}

std::int32_t global_level(std::int32_t tier_level, std::int32_t tier_index) {
    return engine::wrap_add(tier_level, engine::wrap_mul(kLevelsPerTier, tier_index));
}

namespace keys {

std::string completion(std::int32_t g, const std::string& s) {
    return std::to_string(g) + s;
}

// Level 7 with the suffix "add" gives "-993add", apart from its completion key "7add". The minus
// sign keeps the two kinds of key distinct, which holds for g below 1000.
std::string star(std::int32_t g, const std::string& s) {
    return std::to_string(engine::wrap_sub(g, 1000)) + s;
}

std::string star_cache(std::int32_t g, const std::string& s) {
    return std::to_string(g) + "sternl" + s;
}

std::string tier_counter(std::int32_t g, const std::string& s) {
    return std::string(tier_word(tier_index_of_level(g))) + s;
}

std::string levellos(const std::string& s) {
    return "levellos" + s;
}
std::string level(const std::string& s) {
    return "level" + s;
}
std::string splevel(const std::string& s) {
    return "splevel" + s;
}
std::string s1(const std::string& s) {
    return "s1" + s;
}
std::string s2(const std::string& s) {
    return "s2" + s;
}
std::string sschw(const std::string& s) {
    return "sschw" + s;
}

}  // namespace keys

// Tier constant 3, age 8 and level 12 give s2 = 3 + 2 + 2 - 1 = 6 and s1 = 2.
Bounds level_bounds(std::int32_t tier_constant, std::int32_t age, std::int32_t tier_level) {
    using engine::wrap_add;
    using engine::wrap_sub;
    // Divisions by constants: truncation toward zero as the game's integers divide.
    std::int32_t s2 =
        wrap_sub(wrap_add(wrap_add(tier_constant, age / 3), tier_level / 5), tier_level / 12);
    return Bounds{s2 / 3, s2};
}

Experience read_experience(const engine::PreferenceStore& prefs) {
    // The order has to be that of the fields in Experience; all three are plain integers, so a
    // swap would compile.
    return {prefs.get_int(keys::xp0), prefs.get_int(keys::max), prefs.get_int(keys::level0)};
}

void store_experience(engine::PreferenceStore& prefs, const Experience& e) {
    prefs.set_int(keys::xp0, e.xp);
    prefs.set_int(keys::max, e.max);
    prefs.set_int(keys::level0, e.level);
}

Experience experience_after(Experience before, float earned) {
    // The bar and the menu level up once a frame; the same steps here, bounded, so an edited
    // store (a cost that has to wrap round to a positive one) cannot keep this busy.
    constexpr int kMostLevelUps = 1 << 20;
    Experience e = before;
    float left = static_cast<float>(before.xp) + earned;
    // With 450 points, a cost of 500 and 700 earned, 1150 pays 500, the level rises by one and the
    // cost to 1000; the remaining 650 do not reach it. A cost of 0 takes nothing in its step and
    // becomes 500.
    for (int i = 0; i < kMostLevelUps && left >= static_cast<float>(e.max); ++i) {
        left -= static_cast<float>(e.max);
        e.level = engine::wrap_add(e.level, 1);
        e.max = engine::wrap_add(e.max, 500);
    }
    e.xp = engine::round_half_even(left);
    return e;
}

}  // namespace game
