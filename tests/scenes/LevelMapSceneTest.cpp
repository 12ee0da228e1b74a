/*
 * Drives the phone and tablet level map scenes the way a player does and checks what the level
 * buttons, tier panels and labels show and what they leave in the preference store. A test first
 * fills the store, then loads a map, because the buttons take their lock, stars and texts from the
 * stored values at load. It then reads a button through tile() or presses an object path, advances
 * frames so that slides, shakes and scene changes can run, and compares the result. The store is
 * shared state that outlives a load, so loops whose rounds must not influence one another clear it
 * first.
 */
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Device.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/menus/lauswahlalter.h"
#include "game/menus/schloss.h"
#include "game/menus/switching.h"
#include "game/state/Progress.h"
#include "scenes/TierSlide.h"
#include "tests/scenes/support/MenuScenes.h"

namespace {

// Both arrays are indexed by the same tier number, 0 to 2: the first gives the panel's name in
// object paths, the second the code a button carries in schwierigkeit. Their order has to stay in
// step with each other and with the tier used in the key words.
const char* const kTierPanels[3] = {"Easy", "Middle", "Hard"};
const char* const kTierCodes[3] = {"", "m", "s"};
const int kMaps[2] = {scenes::kLevelMapPhone, scenes::kLevelMapTablet};

class LevelMap : public MenuScenes {
  protected:
    std::string tile_path(int tier, int number) {
        // Numbers start at 1 again in each tier, so tier 1, number 2 gives
        // "Canvas/Tiers/Middle/Levels/2", although that level is number 37 in the count across
        // tiers.
        return std::string("Canvas/Tiers/") + kTierPanels[tier] + "/Levels/" +
               std::to_string(number);
    }
    // The button belongs to the scene loaded at the time of the call, so tests fetch it again
    // after each load instead of keeping the reference.
    game::schloss& tile(int tier, int number) {
        auto* s = object(tile_path(tier, number)).get<game::schloss>();
        // Throwing ends the test with a message here, where returning a reference through a null
        // pointer would be undefined behaviour.
        if (s == nullptr) throw std::runtime_error("no schloss");
        return *s;
    }
    // Which of the six star objects are active, as "eee" (empty), "ffe" (two filled) etc.,
    // or "---" when none is.
    std::string stars(const game::schloss& s) {
        std::string out;
        engine::Object* full[3] = {s.voll1, s.voll2, s.voll3};
        engine::Object* empty[3] = {s.leer1, s.leer2, s.leer3};
        int shown = 0;
        for (int i = 0; i < 3; ++i) {
            const bool f = full[i]->active_self();
            const bool e = empty[i]->active_self();
            // A star that is both filled and empty fails the test but does not stop it; the string
            // then says 'f' for that place.
            EXPECT_FALSE(f && e) << "star " << i + 1 << " both filled and empty";
            out += f ? 'f' : e ? 'e' : '-';
            // The || is evaluated before the +=, so a star adds one at most, even if both of its
            // objects were active.
            shown += f || e;
        }
        return shown == 0 ? "---" : out;
    }
    // Slides the map to a tier with the tier arrows, as the player would.
    void show_tier(int tier) {
        // Expects a freshly loaded map with the easy panel in view. Tier 2 is reached by way of
        // the middle panel, and the 40 frames let each slide finish, since an arrow on a panel
        // that is not yet in view would not take the press. Tier 0 needs no move.
        if (tier >= 1) {
            press("Canvas/Tiers/Easy/Next");
            frames(40);
        }
        if (tier >= 2) {
            press("Canvas/Tiers/Middle/Next");
            frames(40);
        }
    }
    std::string expect_key(const std::string& key, int value) {
        return key + "=" + std::to_string(prefs().get_int(key)) + " (want " +
               std::to_string(value) + ")";
    }
};

// Pins down the layout the button class relies on. The total of 105 is 3 tiers times 35, and the
// inner loops then look up each of those buttons by path, so a duplicate in one tier cannot hide a
// gap in another.
TEST_F(LevelMap, EveryMapHoldsThirtyFiveButtonsPerTierBuiltAsTheButtonsExpect) {
    for (int map : kMaps) {
        load(map);
        auto buttons = scene().all<game::schloss>();
        ASSERT_EQ(buttons.size(), 105u) << "map " << map;
        for (int tier = 0; tier < 3; ++tier) {
            for (int n = 1; n <= 35; ++n) {
                game::schloss& s = tile(tier, n);
                EXPECT_EQ(s.level, n);
                EXPECT_EQ(s.schwierigkeit, kTierCodes[tier]);
                engine::Object& o = s.object();
                // The size is asserted because the next lines index children 0 and 1.
                ASSERT_GE(o.children().size(), 2u);
                // Compares pointers: the label the button writes its number to must be its first
                // child, not merely a label with the same text.
                EXPECT_EQ(o.child(0)->get<engine::Label>(), s.leveltext);
                EXPECT_EQ(o.child(1)->name(), "Lock");
                auto* shake = o.get<engine::Animator>();
                ASSERT_NE(shake, nullptr);
                // The animator waits switched off but already on its shake state, so enabling it
                // is enough to make a locked button move.
                EXPECT_FALSE(shake->enabled());
                EXPECT_EQ(shake->state(), "shake");
            }
        }
    }
}

TEST_F(LevelMap, FreshStoreOpensLevelsOneToThreeWithEmptyStarsInEveryTierAndMode) {
    for (int map : kMaps) {
        for (int modus : {1, 2, 3, 4, 5, 6, 2107}) {
            SCOPED_TRACE("map " + std::to_string(map) + " modus " + std::to_string(modus));
            // Loading a map can write star caches, so the store is emptied before each round to
            // keep it fresh.
            prefs().clear();
            prefs().set_int("modus", modus);
            load(map);
            for (int tier = 0; tier < 3; ++tier) {
                for (int n = 1; n <= 35; ++n) {
                    game::schloss& s = tile(tier, n);
                    // An absent tier counter reads as 0, and 0 plus 3 makes level 3 the highest
                    // open one.
                    EXPECT_EQ(s.locked(), n > 3) << "tier " << tier << " level " << n;
                    EXPECT_EQ(stars(s), n <= 3 ? "eee" : "---") << "tier " << tier << " " << n;
                    EXPECT_EQ(s.leveltext->text(), std::to_string(n));
                }
            }
        }
    }
}

// The counter key joins the tier word and the mode suffix, here "einfach" and "add". Its value 1
// gives 1 + 3 = 4 for the easy tier of mode 2, while the other two tiers have no counter and stay
// at 3.
TEST_F(LevelMap, OneWinOpensTheFourthLevelOfThatTierAndModeOnly) {
    prefs().set_int("einfachadd", 1);
    prefs().set_int("modus", 2);
    load(scenes::kLevelMapPhone);
    EXPECT_FALSE(tile(0, 4).locked());
    EXPECT_TRUE(tile(0, 5).locked());
    EXPECT_TRUE(tile(1, 4).locked());
    EXPECT_TRUE(tile(2, 4).locked());

    // The win from above is deliberately left in the store: the other modes read keys of their
    // own, so level 4 has to be locked again in each of them.
    for (int modus : {1, 3, 4, 5, 6, 2107}) {
        prefs().set_int("modus", modus);
        load(scenes::kLevelMapPhone);
        EXPECT_TRUE(tile(0, 4).locked()) << "modus " << modus;
    }
}

TEST_F(LevelMap, TierCounterDecidesTheHighestOpenLevel) {
    struct Case {
        int counter;
        int highest_open;  // 0: none
    };
    // The counter plus 3 is the highest open level; a sum of exactly 0 still opens level 1,
    // and stored values far out of range wrap as the game's integers do.
    const Case cases[] = {{0, 3},  {1, 4},  {31, 34}, {32, 35},     {500, 35},
                          {-2, 1}, {-3, 1}, {-10, 0}, {INT_MAX, 0}, {INT_MIN, 0}};
    for (const Case& c : cases) {
        prefs().clear();
        prefs().set_int("modus", 4);
        // This is the counter for the middle tier of mode 4, which is why the loop below looks at
        // tier 1.
        prefs().set_int("mittelsub", c.counter);
        load(scenes::kLevelMapPhone);
        for (int n = 1; n <= 35; ++n) {
            // With highest_open 0 the condition n > 0 holds for each button, so the whole tier is
            // locked. At the other end 32 + 3 = 35 is the last button, and 500 can open no more
            // than that.
            EXPECT_EQ(tile(1, n).locked(), n > c.highest_open)
                << "counter " << c.counter << " level " << n;
        }
    }
}

// Covers how two stored numbers merge into one display. For a won level the count under the star
// key is compared with the cached count and the larger is shown and stored back: count 2 with
// cache 1 gives "ffe" and cache 2, count 2 with cache 3 stays at "fff".
TEST_F(LevelMap, StarCacheNeverLetsTheShownStarsFall) {
    // One stored situation and its outcome: won decides whether the completion key is written, and
    // cache_after is what the cache key must hold once the map has loaded.
    struct Case {
        bool won;
        int star_key;
        int cache;
        const char* shown;
        int cache_after;
    };
    const Case cases[] = {
        {true, 2, 3, "fff", 3},                           // a better count shown before stays
        {false, 0, 2, "ffe", 2},                          // an open level never won shows its cache
        {false, 0, 0, "eee", 0}, {true, 1, 0, "fee", 1},  // the cache learns a new best
        {true, 2, 1, "ffe", 2},  {true, 3, 0, "fff", 3},
        {true, 0, 0, "fff", 3},  // a won level with any count other than 1 or 2 shows 3
        {true, 7, 0, "fff", 3},  {true, -4, 0, "fff", 3},
        {false, 0, 9, "---", 9},  // a cache out of range switches no star on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("won " + std::to_string(c.won) + " star " + std::to_string(c.star_key) +
                     " cache " + std::to_string(c.cache));
        prefs().clear();
        prefs().set_int("modus", 5);
        // Middle level 2 of squares: global level 37.
        if (c.won) prefs().set_int("37pot", 37);
        // The star key is the global level minus 1000 followed by the mode suffix: 37 - 1000 =
        // -963. The completion key uses the plain level and the cache key puts "sternl" between
        // level and suffix.
        prefs().set_int("-963pot", c.star_key);
        prefs().set_int("37sternlpot", c.cache);
        load(scenes::kLevelMapTablet);
        game::schloss& s = tile(1, 2);
        // Level 2 is open without any tier counter, so the lock cannot be what hides the stars in
        // the out-of-range case.
        EXPECT_FALSE(s.locked());
        EXPECT_EQ(stars(s), c.shown);
        // Nothing has been pressed yet, so a changed value here was written by loading the map.
        EXPECT_EQ(prefs().get_int("37sternlpot"), c.cache_after);
        // The button keeps the cache key without its mode suffix; the stored key has "pot" added.
        EXPECT_EQ(s.sternstring, "37sternl");
        EXPECT_EQ(s.tta, -963);
    }
}

// A level counts as won when its completion key holds the level's own number, not just any
// non-zero value. The star key -998 (2 - 1000) offers two stars, which would show as "ffe" if the
// 3 stored under "2" were accepted.
TEST_F(LevelMap, CompletionKeyCountsOnlyWithTheLevelsOwnNumber) {
    prefs().set_int("modus", 1);
    prefs().set_int("2", 3);  // easy level 2 holds another level's number: not won
    prefs().set_int("-998", 2);
    load(scenes::kLevelMapPhone);
    EXPECT_EQ(stars(tile(0, 2)), "eee");
}

// The three keys agree that level 20 was won with three stars, but no tier counter is stored, so
// the highest open level is 3. The lock takes precedence over the star display.
TEST_F(LevelMap, LockedLevelShowsNoStarsWhateverItsKeysHold) {
    prefs().set_int("modus", 1);
    prefs().set_int("20", 20);
    prefs().set_int("-980", 3);
    prefs().set_int("20sternl", 3);
    load(scenes::kLevelMapPhone);
    EXPECT_TRUE(tile(0, 20).locked());
    EXPECT_EQ(stars(tile(0, 20)), "---");
}

// Follows a press from the button to the next scene: the selection must be in the store before the
// run scene starts, as that is where the run gets its level and number bounds.
TEST_F(LevelMap, PressOnAnOpenLevelStoresTheSelectionAndStartsTheRun) {
    // spalter is the stored input age and nalter the age the press writes back after any cap. s1,
    // s2 and sschw are the expected values of the keys with those names, to which the mode suffix
    // is added.
    struct Case {
        int modus;
        const char* suffix;
        int tier;
        int level;
        int spalter;
        int s1, s2, nalter, sschw;
    };
    const Case cases[] = {
        {1, "", 0, 1, 11, 1, 4, 11, 1},        {1, "", 2, 35, 20, 5, 16, 20, 5},
        {6, "wur", 2, 35, 38, 9, 28, 35, 12},   // capped to 35
        {3, "divi", 2, 24, 30, 5, 15, 25, 5},   // division caps the age at 25
        {2107, "gem", 1, 3, 0, 1, 4, 0, 4},     // no age stored
        {4, "sub", 1, 2, -30, -2, -7, -30, 3},  // a negative age enters as it is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("modus " + std::to_string(c.modus) + " tier " + std::to_string(c.tier) +
                     " level " + std::to_string(c.level));
        prefs().clear();
        prefs().set_int("modus", c.modus);
        prefs().set_int("spalter", c.spalter);
        // A counter of 40 gives 43, beyond the last button, so the levels 24 and 35 used in the
        // cases are open.
        prefs().set_int(std::string(game::tier_word(c.tier)) + c.suffix, 40);
        load(scenes::kLevelMapPhone);
        // The wanted panel has to be in view first, because buttons on the other panels do not
        // take presses.
        show_tier(c.tier);
        press(tile_path(c.tier, c.level));
        const std::string s = c.suffix;
        // Levels are numbered through all tiers here: level 35 of tier 2 is 35 + 70 = 105. Of the
        // stored values, splevel takes this number, while level and levellos keep the number
        // within the tier.
        const int g = c.level + 35 * c.tier;
        EXPECT_EQ(prefs().get_int("load2"), 2);
        EXPECT_EQ(prefs().get_int("levellos" + s), c.level);
        EXPECT_EQ(prefs().get_int("level" + s), c.level);
        EXPECT_EQ(prefs().get_int("splevel" + s), g);
        EXPECT_EQ(prefs().get_int("s1" + s), c.s1);
        EXPECT_EQ(prefs().get_int("s2" + s), c.s2);
        // nalter, like load2, is stored without a mode suffix, unlike the bounds and levels around
        // it.
        EXPECT_EQ(prefs().get_int("nalter"), c.nalter);
        EXPECT_EQ(prefs().get_int("sschw" + s), c.sschw);
        // The press merely requests the scene; the change itself takes place in the next frame.
        EXPECT_TRUE(engine.scenes().has_pending());
        frames(1);
        EXPECT_EQ(active(), scenes::kLevelRun);
    }
}

// Traces the shake through its two fields: y goes from 1 at rest to 2 while shaking, and eins
// counts down from 0.5 seconds. When the time is used up both return to their resting values and
// the animator is switched off.
TEST_F(LevelMap, PressOnALockedLevelShakesOnceForHalfASecond) {
    prefs().set_int("modus", 2);
    load(scenes::kLevelMapPhone);
    game::schloss& s = tile(0, 10);
    auto* shake = s.object().get<engine::Animator>();
    ASSERT_TRUE(s.locked());
    EXPECT_EQ(s.eins, 0.5f);
    EXPECT_EQ(s.y, 1);

    press(tile_path(0, 10));
    EXPECT_EQ(s.y, 2);
    EXPECT_EQ(s.Animator, shake);
    EXPECT_TRUE(shake->enabled());
    // A press on a locked button must not leave a selection behind that a later run could pick up.
    EXPECT_EQ(prefs().has("load2"), false);

    // Steps of 0.125 are exact in binary floating point, so the countdown 0.5, 0.375, 0.25 can be
    // compared for equality.
    frames(1, 0.125f);
    EXPECT_NE(s.object().pose().offset.x, 0.0f);  // the button moves while it shakes
    frames(1, 0.125f);
    press(tile_path(0, 10));  // during the shake: ignored
    EXPECT_EQ(s.y, 2);
    // Two frames have used 0.25 seconds. A press that restarted the shake would have put this back
    // to 0.5.
    EXPECT_EQ(s.eins, 0.25f);
    frames(1, 0.125f);
    EXPECT_EQ(s.y, 2);
    frames(1, 0.125f);  // 0.5 s after the first press
    EXPECT_EQ(s.y, 1);
    EXPECT_EQ(s.eins, 0.5f);
    EXPECT_FALSE(shake->enabled());
    // The shake must leave the button exactly where it was, or repeated presses would let it
    // drift.
    EXPECT_EQ(s.object().pose().offset.x, 0.0f);

    press(tile_path(0, 10));  // a later press shakes again
    EXPECT_EQ(s.y, 2);
    EXPECT_TRUE(shake->enabled());
    EXPECT_EQ(active(), scenes::kLevelMapPhone);
}

// No frame runs between the presses, so the second one meets a shake that has not moved yet. Four
// frames of 0.125 seconds are exactly one shake of 0.5 seconds; if the second press added time, y
// would still be 2 afterwards.
TEST_F(LevelMap, TwoPressesInOneFrameStartOneShakeThatEnds) {
    prefs().set_int("modus", 1);
    load(scenes::kLevelMapTablet);
    game::schloss& s = tile(0, 7);
    press(tile_path(0, 7));
    press(tile_path(0, 7));
    EXPECT_EQ(s.y, 2);
    frames(4, 0.125f);
    EXPECT_EQ(s.y, 1);
    EXPECT_FALSE(s.object().get<engine::Animator>()->enabled());
}

TEST_F(LevelMap, ModeOutsideTheCatalogueLeavesTheButtonsInert) {
    for (int modus : {0, 7, -1, 99, 2106}) {
        SCOPED_TRACE("modus " + std::to_string(modus));
        prefs().clear();
        prefs().set_int("modus", modus);
        // A counter of 10 would open levels up to 13 in a mode that reads this key, so the locks
        // below come from the unknown mode and not from a low counter.
        prefs().set_int("einfach", 10);
        load(scenes::kLevelMapPhone);
        for (int n : {1, 3, 4, 35}) {
            game::schloss& s = tile(0, n);
            EXPECT_TRUE(s.locked());
            EXPECT_EQ(stars(s), "---");
            // In a known mode a locked button starts with 0.5 here; 0 shows that its setup was not
            // carried out.
            EXPECT_EQ(s.eins, 0.0f);
            press(tile_path(0, n));
            EXPECT_FALSE(s.object().get<engine::Animator>()->enabled());
        }
        frames(3);
        EXPECT_EQ(active(), scenes::kLevelMapPhone);
        // Compares the complete key list, including its order, so any key added by loading or
        // pressing fails the test.
        EXPECT_EQ(prefs().keys(), (std::vector<std::string>{"einfach", "modus"}));
    }
}

// Each operation writes its number to the animator's "back" value even when the panel in view does
// not fit it; the slide then decides whether to move. The steps form one chain in which each
// starts from the panel the last one left, so their order matters.
TEST_F(LevelMap, TierSwitcherSetsBackAndSlidesBetweenThePanels) {
    struct Step {
        const char* op;
        int back;
        int shown;  // panel in view after the slide
    };
    // -1 easy -> middle, 5 middle -> hard, 8 hard -> middle, 7 middle -> easy; a move that
    // does not start from the panel in view leaves the map where it is.
    const Step steps[] = {{"switchscene", -1, 1}, {"schwerhin", 5, 2}, {"back", 7, 2},
                          {"schwerback", 8, 1},   {"back", 7, 0},      {"schwerhin", 5, 0},
                          {"switchscene", -1, 1}, {"back", 7, 0}};
    for (int map : kMaps) {
        load(map);
        auto* sw = scene().first<game::switching>();
        auto* slide = scene().first<scenes::TierSlide>();
        ASSERT_NE(sw, nullptr);
        ASSERT_NE(sw->animator, nullptr);
        EXPECT_EQ(slide->shown_panel(), 0);
        for (const Step& st : steps) {
            // Turned into a std::string so that the comparisons below look at the text and not at
            // pointer values.
            const std::string op = st.op;
            if (op == "switchscene") sw->switchscene();
            if (op == "back") sw->back();
            if (op == "schwerhin") sw->schwerhin();
            if (op == "schwerback") sw->schwerback();
            // Checked before any frame runs: the value is set by the call itself, and the slide
            // follows during the 40 frames.
            EXPECT_EQ(sw->animator->integer("back"), st.back);
            frames(40);
            EXPECT_EQ(slide->shown_panel(), st.shown) << "map " << map << " after " << op;
            engine::Object& shown = object(std::string("Canvas/Tiers/") + kTierPanels[st.shown]);
            EXPECT_EQ(shown.local_position().x, 0.0f) << op;
        }
    }
}

TEST_F(LevelMap, OnlyThePanelInViewTakesPresses) {
    prefs().set_int("modus", 1);
    load(scenes::kLevelMapPhone);
    // The middle panel is out of view: its open level 1 does not start a run.
    press(tile_path(1, 1));
    EXPECT_FALSE(engine.scenes().has_pending());
    EXPECT_FALSE(prefs().has("load2"));

    show_tier(1);
    press(tile_path(0, 1));  // the easy panel has slid away
    EXPECT_FALSE(engine.scenes().has_pending());
    press("Canvas/Tiers/Hard/Prev");  // the hard panel is out of view too
    // The -1 left by the slide to the middle panel still stands, so the press on Prev had no
    // effect.
    EXPECT_EQ(scene().first<game::switching>()->animator->integer("back"), -1);

    press(tile_path(1, 1));
    EXPECT_TRUE(engine.scenes().has_pending());
    // Level 1 of the middle tier is 1 + 35 = 36, which also proves that the press reached the
    // middle panel and not the easy one.
    EXPECT_EQ(prefs().get_int("splevel"), 36);
}

// The age shown is the stored spalter minus 3, so 11 appears as 8, and with no stored value 0 - 3
// gives -3. Language 11 translates the age word but keeps English for the back button and titles.
TEST_F(LevelMap, TierLabelsShowTheAgeAndTheEnglishTextsOutsideGerman) {
    struct Case {
        int sprache;
        bool has_age;
        int spalter;
        const char* age_line;
        const char* back;
        const char* titles[3];
    };
    const Case cases[] = {
        {1, true, 11, "Alter: 8", "Zurück zum Menü", {"Leicht", "Mittel", "Schwer"}},
        {2, true, 11, "Age: 8", "Back to menu", {"Easy", "Middle", "Hard"}},
        {11, true, 20, "Ålder: 17", "Back to menu", {"Easy", "Middle", "Hard"}},
        {12, false, 0, "Age: -3", "Back to menu", {"Easy", "Middle", "Hard"}},
        {0, true, 8, "Age: 5", "Back to menu", {"Easy", "Middle", "Hard"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("sprache " + std::to_string(c.sprache));
        // Clearing matters for the case without an age, which would otherwise see the spalter of
        // the round before.
        prefs().clear();
        prefs().set_int("sprache", c.sprache);
        if (c.has_age) prefs().set_int("spalter", c.spalter);
        load(scenes::kLevelMapPhone);
        for (int tier = 0; tier < 3; ++tier) {
            const std::string panel = std::string("Canvas/Tiers/") + kTierPanels[tier];
            EXPECT_EQ(text(panel + "/Age"), c.age_line);
            EXPECT_EQ(text(panel + "/Back/Text"), c.back);
            EXPECT_EQ(text(panel + "/Title"), c.titles[tier]);
        }
        EXPECT_EQ(scene().first<game::lauswahlalter>()->alter, c.has_age ? c.spalter - 3 : -3);
    }
}

TEST_F(LevelMap, BackButtonsReturnToTheMainMenu) {
    for (int tier = 0; tier < 3; ++tier) {
        // Loaded anew in each round, since the round before ended in the main menu.
        load(scenes::kLevelMapPhone);
        show_tier(tier);
        press(std::string("Canvas/Tiers/") + kTierPanels[tier] + "/Back");
        frames(1);
        EXPECT_EQ(active(), scenes::kMainMenu) << "tier " << tier;
    }
}

// Screen width alone cannot decide: the first tablet and the desktop are both 1920 wide but expect
// different reference widths. Physical size is not enough either, as the desktop at 96 dpi is the
// largest of the four and still keeps 1920.
TEST_F(LevelMap, TabletMapSwitchesItsCanvasOnTabletsOnly) {
    struct Case {
        const char* platform;
        const char* model;
        int width, height;
        float dpi;
        float reference_width;
    };
    const Case cases[] = {{"Android", "Tab", 1920, 1200, 224.0f, 1024.0f},
                          {"iOS", "iPad8,1", 2388, 1668, 264.0f, 1024.0f},
                          {"Android", "Phone", 2400, 1080, 400.0f, 1920.0f},
                          {"Linux", "Desktop", 1920, 1080, 96.0f, 1920.0f}};
    for (const Case& c : cases) {
        engine::DeviceInfo d;
        d.platform = c.platform;
        d.model = c.model;
        d.width = c.width;
        d.height = c.height;
        d.dpi = c.dpi;
        d.safe_area = {0, 0, static_cast<float>(c.width), static_cast<float>(c.height)};
        // The device has to be set before the load, because the canvas is set up for it as the
        // scene starts.
        engine.device().set(d);
        load(scenes::kLevelMapTablet);
        auto* canvas = object("Canvas").get<engine::Canvas>();
        EXPECT_EQ(canvas->reference_resolution().x, c.reference_width) << c.model;
    }
}

TEST_F(LevelMap, TabletMapFitsItsTilesIntoTheTabletCanvas) {
    load(scenes::kLevelMapTablet);
    // Every level button of the panel in view lies inside the 1024 x 768 reference area.
    for (int n = 1; n <= 35; ++n) {
        // Uses the easy tier because its panel is in view right after loading; the others stand to
        // the side, outside this area.
        engine::Object& o = tile(0, n).object();
        const engine::Vec3 p = o.position();
        const engine::Vec2 size = o.size();
        // Positions are measured from the canvas centre, so the limits are half of 1024 and half
        // of 768. Adding half the size tests the outer edge: a button 100 wide centred at -470
        // would reach 520 and fail.
        EXPECT_LE(std::abs(p.x) + size.x / 2, 512.0f) << n;
        EXPECT_LE(std::abs(p.y) + size.y / 2, 384.0f) << n;
    }
}

}  // namespace

// The header names the operation beside the tier in the player's language, and a press on a
// locked level knocks softly while an open one starts the run without it.
TEST_F(LevelMap, HeaderNamesTheOperationAndALockedLevelKnocks) {
    struct Case {
        int sprache, modus;
        const char* name;
    };
    for (const Case& c : {Case{1, 2, "Addition"}, Case{2, 3, "Division"}, Case{5, 4, "Вычитание"},
                          Case{2, 2107, "Mixed"}}) {
        prefs().set_int("sprache", c.sprache);
        prefs().set_int("modus", c.modus);
        load(scenes::kLevelMapPhone);
        // The name must be on all three panels, including the two that are out of view.
        for (const char* panel : kTierPanels) {
            EXPECT_EQ(text(std::string("Canvas/Tiers/") + panel + "/Mode"), c.name) << c.modus;
        }
    }

    prefs().set_int("modus", 2);
    load(scenes::kLevelMapPhone);
    // Empties the events collected while loading, so the count of one below belongs to the press
    // alone.
    engine.events().take();
    // Level 5 is locked because no counter is stored for this mode, which leaves 3 as the highest
    // open level.
    press(tile_path(0, 5));
    auto knocks = engine.events().take();
    ASSERT_EQ(knocks.size(), 1u);
    EXPECT_NE(knocks[0].find("locked"), std::string::npos) << knocks[0];
    press(tile_path(0, 1));
    // Other events are allowed for an open level, as long as none of them mentions "locked".
    for (const std::string& e : engine.events().take()) {
        EXPECT_EQ(e.find("locked"), std::string::npos) << e;
    }
}
