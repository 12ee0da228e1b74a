/*
 * Drives the practice screen through its tiles and checks where each press leads and what it
 * leaves in the preference store. The tests load a scene, press an object by its path and run a
 * frame, because a scene change shows only after one. The store is the shared state: it decides
 * the level on the badge, the number range and the language, so it has to be filled before the
 * scene is loaded.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "tests/scenes/support/PracticeScenes.h"

namespace {

using PracticeScreen = PracticeScenes;

TEST_F(PracticeScreen, TheModeSelectionOpensItAndItLeadsBack) {
    load(scenes::kModeSelection);
    press("Canvas/Modes/Practice");
    frames(1);
    ASSERT_EQ(active(), scenes::kPractice);
    press("Canvas/Back");
    frames(1);
    EXPECT_EQ(active(), scenes::kModeSelection);
}

TEST_F(PracticeScreen, EveryTileOpensItsSceneAndEverySceneLeadsBackHere) {
    struct Case {
        const char* tile;
        int scene;
    };
    const Case cases[] = {{"Mal-Sterne", scenes::kMultiplicationRun},
                          {"Mal-Ueben", scenes::kMultiplicationDrill},
                          {"Einmaleins", scenes::kTimesTablesDrill},
                          {"Plus", scenes::kAdditionDrill},
                          {"Hoch", scenes::kPowersDrill},
                          {"Knifflig", scenes::kTrickyFacts}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        // Loaded afresh for each tile, so a way back that failed in one case does not spoil the
        // next.
        load(scenes::kPractice);
        EXPECT_NE(text(std::string("Canvas/Tiles/") + c.tile + "/Name"), "");
        EXPECT_TRUE(shown(std::string("Canvas/Tiles/") + c.tile + "/Bild/Icon"));
        press(std::string("Canvas/Tiles/") + c.tile);
        frames(1);
        ASSERT_EQ(active(), c.scene);
        // The scene plays for a while first, so the back arrow is tried in a running scene and not
        // just in a new one.
        frames(30);
        press("Canvas/Oben/Zurueck");
        frames(1);
        EXPECT_EQ(active(), scenes::kPractice);
    }
}

// The current level is the first open one not yet won, easy tier first; its keys are the
// ones a press on the map would store, with the range the level run would play.
TEST_F(PracticeScreen, TheMultiplicationScenesPlayTheCurrentLevelOfTheMap) {
    struct Case {
        std::int32_t won_easy;  // easy levels 1..n won, and the easy counter at n
        std::int32_t age;
        std::int32_t level;   // tier level
        std::int32_t level2;  // global level
        std::int32_t s1, s2;
    };
    const Case cases[] = {
        {0, 0, 1, 1, 1, 4},     // fresh store
        {5, 9, 6, 6, 1, 5},     // 1 + 9/3 + 6/5 = 5
        {35, 12, 1, 36, 2, 7},  // easy tier done: the middle tier's first level, 3 + 4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.won_easy);
        // Keys of the previous case would otherwise count as won levels or as a stored range.
        prefs().clear();
        prefs().set_int(game::keys::spalter, c.age);
        prefs().set_int("einfach", c.won_easy);
        // A won level leaves both its own completion key and the tier's counter, so both are
        // written. With won_easy at 0 the loop writes nothing.
        for (std::int32_t g = 1; g <= c.won_easy; ++g) {
            prefs().set_int(game::keys::completion(g, ""), g);
        }
        // The first press leaves the practice screen, hence the load for each tile. The badge is
        // read on Mal-Sterne both times, while the stored keys must come out the same from either
        // tile.
        for (const char* tile : {"Mal-Sterne", "Mal-Ueben"}) {
            load(scenes::kPractice);
            EXPECT_EQ(text("Canvas/Tiles/Mal-Sterne/LevelBadge/leveltext"),
                      std::to_string(c.level));
            press(std::string("Canvas/Tiles/") + tile);
            frames(1);
            EXPECT_EQ(prefs().get_int(game::keys::levellos("")), c.level);
            EXPECT_EQ(prefs().get_int(game::keys::splevel("")), c.level2);
            EXPECT_EQ(prefs().get_int(game::keys::s1("")), c.s1);
            EXPECT_EQ(prefs().get_int(game::keys::s2("")), c.s2);
        }
    }
}

TEST_F(PracticeScreen, TheDrillsOfFixedRangesLeaveTheLevelKeysAlone) {
    for (const char* tile : {"Einmaleins", "Plus", "Hoch"}) {
        SCOPED_TRACE(tile);
        // Emptied for each tile, so a key found afterwards was written by this press.
        prefs().clear();
        load(scenes::kPractice);
        press(std::string("Canvas/Tiles/") + tile);
        frames(1);
        // Asks for presence and not for a value, so even a stored 0 would fail.
        EXPECT_FALSE(prefs().has(game::keys::splevel("")));
        EXPECT_FALSE(prefs().has(game::keys::s1("")));
    }
}

TEST_F(PracticeScreen, SpeaksThePlayersLanguage) {
    prefs().set_int(game::keys::sprache, 1);
    load(scenes::kPractice);
    EXPECT_EQ(text("Canvas/Title"), "Üben");
    EXPECT_EQ(text("Canvas/Tiles/Plus/Name"), "Plus auf Zeit");
    prefs().set_int(game::keys::sprache, 11);
    // The number changed only in the store; the screen is loaded again to pick up its texts.
    load(scenes::kPractice);
    EXPECT_EQ(text("Canvas/Title"), "Öva");
    EXPECT_EQ(text("Canvas/Back/Text"), "Tillbaka");
    // Loaded directly, to show that the drill reads the language itself without the practice
    // screen before it.
    load(scenes::kAdditionDrill);
    EXPECT_EQ(text("Canvas/Oben/Titel"), "Snabba plus");
    EXPECT_EQ(text("Canvas/Regel"), "Varje rätt svar ger 2 sekunder till!");
}

}  // namespace
