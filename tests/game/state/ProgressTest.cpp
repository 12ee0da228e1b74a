/*
 * Pins down the rules that tie game modes, levels and tiers to stored progress. A mode is looked
 * up by number and supplies the suffix for its keys, its tier constants and its age cap; a level
 * from 1 to 35 and a tier combine into a global number from 1 to 105, from which the key names are
 * built. The functions under test hold no state, so the tests can run in any order. The expected
 * key texts are what saved progress is found by, so changing one would cut existing saves off.
 */
#include "game/state/Progress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

// The mode numbers are not consecutive, 2107 follows 6, so a mode has to be searched by value and
// its number cannot serve as an array index. The tier constants are ordered easy, middle, hard.
TEST(Progress, CatalogueHoldsTheSevenModes) {
    struct Case {
        std::int32_t modus;
        const char* suffix;
        const char* star_total_key;
        std::int32_t easy, middle, hard;
        std::int32_t age_cap;
    };
    const std::vector<Case> cases = {
        {1, "", "sternemulti", 1, 3, 5, 35},     {2, "add", "sterneadd", 2, 3, 5, 35},
        {3, "divi", "sternedivi", 2, 3, 5, 25},  {4, "sub", "sternesub", 2, 3, 6, 35},
        {5, "pot", "sternepot", 2, 3, 8, 35},    {6, "wur", "sternewur", 5, 8, 12, 35},
        {2107, "gem", "sternegem", 2, 4, 6, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modus);
        const game::Mode* m = game::find_mode(c.modus);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->modus, c.modus);
        EXPECT_STREQ(m->suffix, c.suffix);
        EXPECT_STREQ(m->star_total_key, c.star_total_key);
        EXPECT_EQ(m->tier_constant[0], c.easy);
        EXPECT_EQ(m->tier_constant[1], c.middle);
        EXPECT_EQ(m->tier_constant[2], c.hard);
        EXPECT_EQ(m->age_cap, c.age_cap);
    }
}

// The list includes the direct neighbours of 6 and 2107. An unknown number gives null, so a caller
// has to check before reading the suffix.
TEST(Progress, ValuesOutsideTheCatalogueFindNoMode) {
    for (std::int32_t modus : {0, 7, -1, 8, 2106, 2108, std::numeric_limits<std::int32_t>::min(),
                               std::numeric_limits<std::int32_t>::max()}) {
        EXPECT_EQ(game::find_mode(modus), nullptr) << modus;
    }
}

// Each tier spans 35 levels: 35 is the last easy one, 36 the first middle one, 71 the first hard
// one. Numbers below 1 count as easy and those above 105 as hard, and tier_word clamps an index
// outside 0 to 2 in the same way.
TEST(Progress, TierOfAGlobalLevel) {
    struct Case {
        std::int32_t g;
        std::int32_t index;
        const char* word;
    };
    const std::vector<Case> cases = {
        {1, 0, "einfach"},
        {35, 0, "einfach"},
        {36, 1, "mittel"},
        {70, 1, "mittel"},
        {71, 2, "schwer"},
        {105, 2, "schwer"},
        {106, 2, "schwer"},
        {100000, 2, "schwer"},
        {0, 0, "einfach"},
        {-5, 0, "einfach"},
        {std::numeric_limits<std::int32_t>::min(), 0, "einfach"},
        {std::numeric_limits<std::int32_t>::max(), 2, "schwer"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::tier_index_of_level(c.g), c.index) << c.g;
        EXPECT_STREQ(game::tier_word(game::tier_index_of_level(c.g)), c.word) << c.g;
    }
    EXPECT_STREQ(game::tier_word(-1), "einfach");
    EXPECT_STREQ(game::tier_word(3), "schwer");
}

// Just the exact codes "m" and "s" select a higher tier; capitals, doubled letters and added
// spaces fall back to the easy one.
TEST(Progress, TierIndexOfButtonCode) {
    struct Case {
        const char* code;
        std::int32_t index;
    };
    const std::vector<Case> cases = {
        {"", 0}, {"m", 1}, {"s", 2}, {"M", 0}, {"S", 0}, {"x", 0}, {"mm", 0}, {" m", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::tier_index_of_code(c.code), c.index) << '"' << c.code << '"';
    }
}

// The global number is the level plus 35 times the tier, so level 10 of tier 1 is 45.
TEST(Progress, GlobalLevelNumber) {
    EXPECT_EQ(game::global_level(1, 0), 1);
    EXPECT_EQ(game::global_level(35, 0), 35);
    EXPECT_EQ(game::global_level(1, 1), 36);
    EXPECT_EQ(game::global_level(35, 1), 70);
    EXPECT_EQ(game::global_level(1, 2), 71);
    EXPECT_EQ(game::global_level(35, 2), 105);
    EXPECT_EQ(game::global_level(10, 1), 45);
    // The largest value plus 35 wraps around: the first step lands on the minimum and 34 remain.
    EXPECT_EQ(game::global_level(std::numeric_limits<std::int32_t>::max(), 1),
              std::numeric_limits<std::int32_t>::min() + 34);
}

// The completion key is the global level followed by the suffix, and the star key uses the level
// minus 1000, so level 12 of mode 2 has "12add" and "-988add". The tier counter uses the tier word
// in place of the level, so the 35 levels of a tier share one key.
TEST(Progress, PerLevelKeys) {
    struct Case {
        std::int32_t g;
        std::int32_t modus;
        const char* completion;
        const char* star;
        const char* star_cache;
        const char* tier_counter;
    };
    const std::vector<Case> cases = {
        {1, 1, "1", "-999", "1sternl", "einfach"},
        {105, 2107, "105gem", "-895gem", "105sternlgem", "schwergem"},
        {12, 2, "12add", "-988add", "12sternladd", "einfachadd"},
        {12, 1, "12", "-988", "12sternl", "einfach"},
        {36, 3, "36divi", "-964divi", "36sternldivi", "mitteldivi"},
        {70, 4, "70sub", "-930sub", "70sternlsub", "mittelsub"},
        {71, 5, "71pot", "-929pot", "71sternlpot", "schwerpot"},
        {35, 6, "35wur", "-965wur", "35sternlwur", "einfachwur"},
        {1000, 1, "1000", "0", "1000sternl", "schwer"},
        {1001, 1, "1001", "1", "1001sternl", "schwer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.g) + " in mode " + std::to_string(c.modus));
        const game::Mode* m = game::find_mode(c.modus);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(game::keys::completion(c.g, m->suffix), c.completion);
        EXPECT_EQ(game::keys::star(c.g, m->suffix), c.star);
        EXPECT_EQ(game::keys::star_cache(c.g, m->suffix), c.star_cache);
        EXPECT_EQ(game::keys::tier_counter(c.g, m->suffix), c.tier_counter);
    }
    // The star key of a level far below zero still wraps as a 32-bit number.
    EXPECT_EQ(game::keys::star(std::numeric_limits<std::int32_t>::min(), ""), "2147482648");
}

// Multiplication has no suffix, so its keys must never coincide with another mode's keys
// or with the keys of another of its own levels.
TEST(Progress, KeysOfDifferentModesAndLevelsNeverCollide) {
    std::set<std::string> seen;
    std::size_t made = 0;
    for (std::int32_t modus : {1, 2, 3, 4, 5, 6, 2107}) {
        const std::string s = game::find_mode(modus)->suffix;
        for (std::int32_t g = 1; g <= 105; ++g) {
            // Tier counters are left out here because levels of one tier share them by design.
            for (const std::string& key : {game::keys::completion(g, s), game::keys::star(g, s),
                                           game::keys::star_cache(g, s)}) {
                seen.insert(key);
                ++made;
            }
        }
    }
    // The set drops repeats, so equal counts mean that the 7 * 105 * 3 = 2205 keys are all
    // different.
    EXPECT_EQ(seen.size(), made);
    EXPECT_NE(game::keys::completion(12, ""), game::keys::completion(12, "add"));
}

// The suffix follows the whole base name, digits included: "s1" becomes "s1add".
TEST(Progress, SelectionKeysCarryTheSuffixLast) {
    struct Case {
        const char* suffix;
        const char* levellos;
        const char* level;
        const char* splevel;
        const char* s1;
        const char* s2;
        const char* sschw;
    };
    const std::vector<Case> cases = {
        {"", "levellos", "level", "splevel", "s1", "s2", "sschw"},
        {"add", "levellosadd", "leveladd", "spleveladd", "s1add", "s2add", "sschwadd"},
        {"gem", "levellosgem", "levelgem", "splevelgem", "s1gem", "s2gem", "sschwgem"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::keys::levellos(c.suffix), c.levellos);
        EXPECT_EQ(game::keys::level(c.suffix), c.level);
        EXPECT_EQ(game::keys::splevel(c.suffix), c.splevel);
        EXPECT_EQ(game::keys::s1(c.suffix), c.s1);
        EXPECT_EQ(game::keys::s2(c.suffix), c.s2);
        EXPECT_EQ(game::keys::sschw(c.suffix), c.sschw);
    }
}

// The upper bound s2 adds the tier constant, age / 3 and level / 5 and takes off a small amount
// that grows with the level; s1 is s2 / 3. Each division drops the remainder, so an s2 of 16 gives
// an s1 of 5.
TEST(Progress, LevelBoundsOfTheLevelMap) {
    struct Case {
        std::int32_t modus;
        std::int32_t tier;
        std::int32_t level;
        std::int32_t stored_age;
        std::int32_t s2, s1;
    };
    // The stored age enters capped by the mode's age cap, as the level map caps it.
    const std::vector<Case> cases = {
        {1, 0, 1, 11, 4, 1},    // 1 + 3 + 0 - 0
        {1, 2, 35, 20, 16, 5},  // 5 + 6 + 7 - 2
        {6, 2, 35, 38, 28, 9},  // 12 + 11 + 7 - 2, age capped to 35
        {3, 2, 24, 30, 15, 5},  // 5 + 8 + 4 - 2, age capped to 25
        {2, 0, 12, 0, 3, 1},    // 2 + 0 + 2 - 1
        {4, 1, 30, 15, 12, 4},  // 3 + 5 + 6 - 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.modus) + " tier " + std::to_string(c.tier) + " level " +
                     std::to_string(c.level));
        const game::Mode* m = game::find_mode(c.modus);
        ASSERT_NE(m, nullptr);
        // The cap is applied here, before the call. With 38 in place of 35 the age term would be
        // 12 and not 11, and s2 would be 29 where 28 is expected.
        const std::int32_t age = std::min(c.stored_age, m->age_cap);
        const game::Bounds b = game::level_bounds(m->tier_constant[c.tier], age, c.level);
        EXPECT_EQ(b.s2, c.s2);
        EXPECT_EQ(b.s1, c.s1);
    }
}

TEST(Progress, LevelBoundsTruncateTowardZeroForNegativeAges) {
    // An absent "spalter" is 0 but the stored age can be below 3 after outside edits;
    // -4 / 3 truncates to -1, not -2.
    const game::Bounds b = game::level_bounds(1, -4, 1);
    // 1 - 1 + 0 - 0 = 0; rounding down instead would give -1.
    EXPECT_EQ(b.s2, 0);
    EXPECT_EQ(b.s1, 0);
    const game::Bounds c = game::level_bounds(2, -10, 4);
    // -10 / 3 is -3, so s2 is 2 - 3 = -1, and -1 / 3 is cut to 0 for s1. The function does not
    // lift a negative s2 to zero.
    EXPECT_EQ(c.s2, -1);
    EXPECT_EQ(c.s1, 0);
}

}  // namespace
