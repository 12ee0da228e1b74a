/*
 * Loads the main menu scene against a prepared preference store and checks what it writes back to
 * the store and what it shows. The usual order is to seed the keys, load the scene, press a button
 * or run frames, and then compare. Some effects are in place as soon as the load or press returns,
 * while level-ups and scene changes need a frame, so the place of each frames call is part of what
 * is tested. Tests that loop over cases empty the store first, because the scene takes its
 * starting state from there.
 */
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/scenes/support/MenuScenes.h"
#include "tests/support/Look.h"

namespace {

class MainMenu : public MenuScenes {
  protected:
    // A store past the first start, so the language stays as the test sets it.
    void returning_player(int sprache) {
        prefs().set_int("anfang", 2);
        prefs().set_int("anfang3", 2);
        prefs().set_int("sprache", sprache);
    }
    // Looked up anew on each call, because a load or reload builds another scene. Don't keep the
    // reference across one.
    engine::Component& profile() { return *look::first(scene(), "level"); }
    // The main menu's experience bar.
    engine::Object& levelxp() { return *look::get_object(profile(), "levelxp"); }
};

TEST_F(MainMenu, FreshStoreStartsAtLevelOneWithTheFirstLevelUpCost) {
    load(scenes::kMainMenu);
    EXPECT_EQ(prefs().get_int("level0"), 1);
    EXPECT_EQ(prefs().get_int("max"), 1000);
    frames(1);
    EXPECT_EQ(text("Canvas/Profile/Xp"), "0/1000");
    EXPECT_EQ(text("Canvas/Profile/Level"), "Level 1");
    EXPECT_EQ(text("Canvas/Profile/Next/Number"), "2");
    // No system language is known: the first start chose English.
    EXPECT_EQ(text("Canvas/Profile/Rank"), "Beginner");
    EXPECT_EQ(look::slider_max(levelxp()), 1000.0f);
    EXPECT_EQ(look::slider_value(levelxp()), 0.0f);
}

// The load alone applies the floors, as no frame runs before the checks: a level below 1 becomes 1
// and a cost below 1000 becomes 1000.
TEST_F(MainMenu, FloorsOfTheExperienceKeysAtSceneStart) {
    struct Case {
        // The has_ flags tell an absent key from a stored zero; when one is false, the number
        // beside it is not used.
        bool has_level;
        int level0;
        bool has_max;
        int max;
        int level_after;
        int max_after;
    };
    // The two floors work independently: level 3 with cost -20 keeps its level and gets cost 1000.
    // The value 1001 shows that a cost just above the floor is left alone.
    const Case cases[] = {{false, 0, false, 0, 1, 1000},  {true, -5, true, 800, 1, 1000},
                          {true, 0, true, 1000, 1, 1000}, {true, 7, true, 1200, 7, 1200},
                          {true, 1, true, 1001, 1, 1001}, {true, 3, true, -20, 3, 1000}};
    for (const Case& c : cases) {
        // Without this, a key from the previous case would still be there when a case needs it
        // absent.
        prefs().clear();
        returning_player(2);
        if (c.has_level) prefs().set_int("level0", c.level0);
        if (c.has_max) prefs().set_int("max", c.max);
        load(scenes::kMainMenu);
        EXPECT_EQ(prefs().get_int("level0"), c.level_after);
        EXPECT_EQ(prefs().get_int("max"), c.max_after);
        EXPECT_EQ(text("Canvas/Profile/Level"), "Level " + std::to_string(c.level_after));
        EXPECT_EQ(look::get_int(profile(), "nlevel"), c.level_after + 1);
    }
}

TEST_F(MainMenu, FullBarLevelsUpOncePerFrame) {
    returning_player(2);
    prefs().set_int("level0", 4);
    prefs().set_int("xp0", 2500);
    prefs().set_int("max", 1000);
    load(scenes::kMainMenu);
    frames(1);
    // One level-up takes the old cost from the bar, 2500 - 1000 = 1500, and raises the next cost
    // by 1000 to 2000.
    EXPECT_EQ(prefs().get_int("xp0"), 1500);
    EXPECT_EQ(prefs().get_int("level0"), 5);
    EXPECT_EQ(prefs().get_int("max"), 2000);
    // The frame shows what it read before its level-up, the level labels the new level.
    EXPECT_EQ(text("Canvas/Profile/Xp"), "2500/1000");
    EXPECT_EQ(text("Canvas/Profile/Level"), "Level 5");
    EXPECT_EQ(text("Canvas/Profile/Next/Number"), "6");
    EXPECT_EQ(text("Canvas/Profile/Rank"), "Beginner");  // the title follows a frame later

    // Now 1500 is below the cost of 2000, so the stored values hold while the bar and title catch
    // up with level 5.
    frames(1);
    EXPECT_EQ(prefs().get_int("xp0"), 1500);
    EXPECT_EQ(prefs().get_int("level0"), 5);
    EXPECT_EQ(prefs().get_int("max"), 2000);
    EXPECT_EQ(text("Canvas/Profile/Xp"), "1500/2000");
    EXPECT_EQ(text("Canvas/Profile/Rank"), "Experienced");
    EXPECT_EQ(look::slider_value(levelxp()), 1500.0f);
    EXPECT_EQ(look::slider_max(levelxp()), 2000.0f);
}

TEST_F(MainMenu, BarHoldingSeveralCostsTakesOneFramePerLevelUp) {
    returning_player(2);
    prefs().set_int("level0", 1);
    // With no "max" stored, the first cost is the floor of 1000. The bar goes 6010, 5010, 3010, 10
    // as costs of 1000, 2000 and 3000 are taken.
    prefs().set_int("xp0", 1000 + 2000 + 3000 + 10);
    load(scenes::kMainMenu);
    frames(1);
    EXPECT_EQ(prefs().get_int("level0"), 2);
    frames(1);
    EXPECT_EQ(prefs().get_int("level0"), 3);
    frames(1);
    EXPECT_EQ(prefs().get_int("level0"), 4);
    // Extra frames show that levelling stops once the bar, at 10, is below the cost of 4000.
    frames(5);
    EXPECT_EQ(prefs().get_int("level0"), 4);
    EXPECT_EQ(prefs().get_int("xp0"), 10);
    EXPECT_EQ(prefs().get_int("max"), 4000);
}

TEST_F(MainMenu, RankTitlesInGermanAndEnglish) {
    struct Case {
        int level;
        const char* german;
        const char* english;
    };
    // Levels sit on both sides of each title change, such as 4 and 5 or 39 and 40, and 5000 shows
    // that the last band has no upper end. From 30 on, the English title stays the same while the
    // German one still changes at 40.
    const Case cases[] = {{1, "ANFÄNGER", "Beginner"},      {4, "ANFÄNGER", "Beginner"},
                          {5, "ERFAHRENER", "Experienced"}, {9, "ERFAHRENER", "Experienced"},
                          {10, "KÖNNER", "Expert"},         {19, "KÖNNER", "Expert"},
                          {20, "PROFI", "Master"},          {29, "PROFI", "Master"},
                          {30, "MEISTER", "Quorvik"},       {39, "MEISTER", "Quorvik"},
                          {40, "QUORVIK", "Quorvik"},       {5000, "QUORVIK", "Quorvik"}};
    for (const Case& c : cases) {
        // The 9 covers a language other than German and English, which gets the English title.
        for (int sprache : {1, 2, 9}) {
            prefs().clear();
            returning_player(sprache);
            prefs().set_int("level0", c.level);
            load(scenes::kMainMenu);
            frames(1);
            EXPECT_EQ(text("Canvas/Profile/Rank"), sprache == 1 ? c.german : c.english)
                << "level " << c.level << " sprache " << sprache;
        }
    }
}

TEST_F(MainMenu, LanguageButtonStepsTheNumberWithoutWrapping) {
    for (int from : {1, 8, 11, 12, -1}) {
        prefs().clear();
        returning_player(from);
        load(scenes::kMainMenu);
        press("Canvas/Menu/Sprache");
        // The press stores the new number at once, even past either end of the usual values: 12
        // gives 13 and -1 gives 0. The reload waits for the next frame.
        EXPECT_EQ(prefs().get_int("sprache"), from + 1);
        // Marks the old scene, so a rebuilt one shows.
        ASSERT_TRUE(look::set_text(object("Canvas/Title"), "old"));
        frames(1);
        EXPECT_EQ(active(), scenes::kMainMenu);
        EXPECT_EQ(text("Canvas/Title"), "Starsums") << "the menu reloads in the new language";
    }
}

TEST_F(MainMenu, LanguagePanelSwitchesToGermanOrEnglish) {
    returning_player(5);
    load(scenes::kMainMenu);
    EXPECT_FALSE(object("Canvas/Language").active_self());
    press("Canvas/LanguagePanel");
    EXPECT_TRUE(object("Canvas/Language").active_self());
    EXPECT_EQ(text("Canvas/Language/Card/Caption"), "Change Language");
    press("Canvas/Language/Card/Deutsch");
    EXPECT_EQ(prefs().get_int("sprache"), 1);
    // The language is already stored, but the caption changes only with this frame.
    frames(1);
    EXPECT_EQ(text("Canvas/Language/Card/Caption"), "Sprache ändern");
    press("Canvas/LanguagePanel");
    press("Canvas/Language/Card/English");
    EXPECT_EQ(prefs().get_int("sprache"), 2);
}

TEST_F(MainMenu, ConfirmedResetLeavesOnlyTheVolume) {
    returning_player(1);
    prefs().set_int("level0", 12);
    prefs().set_int("einfachadd", 9);
    prefs().set_string("name", "Ada");
    prefs().set_float("volume", 0.2f);
    load(scenes::kMainMenu);
    EXPECT_FALSE(object("Canvas/Sure").active_self());
    press("Canvas/Reset");
    EXPECT_TRUE(object("Canvas/Sure").active_self());
    press("Canvas/Sure/Card/No");
    EXPECT_FALSE(object("Canvas/Sure").active_self());
    EXPECT_EQ(prefs().get_int("level0"), 12);

    press("Canvas/Reset");
    press("Canvas/Sure/Card/Yes");
    // Checked before any frame, so the restarted menu has not yet written its defaults. Comparing
    // the whole key list makes any leftover key fail.
    EXPECT_EQ(prefs().keys(), std::vector<std::string>{"volume"});
    // The key survives but not the player's value: 0.2 was stored, and the reset leaves 0.7.
    EXPECT_EQ(prefs().get_float("volume"), 0.7f);

    // The menu starts again as on a first start.
    frames(1);
    EXPECT_EQ(active(), scenes::kMainMenu);
    EXPECT_EQ(prefs().get_int("level0"), 1);
    EXPECT_EQ(prefs().get_int("max"), 1000);
    EXPECT_EQ(prefs().get_int("anfang"), 2);
    // A first start writes "anfang" but not "anfang3", so this state differs from the one
    // returning_player sets up.
    EXPECT_FALSE(prefs().has("anfang3"));
}

TEST_F(MainMenu, BareWipeDeletesEveryKeyAndStaysOnTheMenu) {
    returning_player(1);
    prefs().set_int("xp0", 40);
    load(scenes::kMainMenu);
    // Called directly on the component. Unlike the confirmed reset, it removes the volume too and
    // requests no scene load.
    ASSERT_TRUE(look::call(profile(), "vollreset"));
    EXPECT_EQ(prefs().size(), 0u);
    EXPECT_FALSE(engine.scenes().has_pending());
}

TEST_F(MainMenu, PlusXpAddsTen) {
    returning_player(2);
    prefs().set_int("xp0", 995);
    engine.settings().developer = true;
    load(scenes::kMainMenu);
    press("Canvas/Profile/PlusXp");
    // The press only adds, so the bar may stand above its cost until a frame runs: 995 + 10 =
    // 1005, then 1005 - 1000 = 5.
    EXPECT_EQ(prefs().get_int("xp0"), 1005);
    frames(1);  // and the full bar levels up
    EXPECT_EQ(prefs().get_int("xp0"), 5);
    EXPECT_EQ(prefs().get_int("level0"), 2);
}

TEST_F(MainMenu, StartAndDailyLeaveForTheirScenes) {
    load(scenes::kMainMenu);
    press("Canvas/Menu/Start");
    frames(1);
    EXPECT_EQ(active(), scenes::kModeSelection);
    load(scenes::kMainMenu);
    press("Canvas/Menu/Daily");
    frames(1);
    EXPECT_EQ(active(), scenes::kDailyChallenge);
}

TEST_F(MainMenu, AboutCaptionFollowsTheLanguage) {
    // Language 11 has a caption of its own, while 10 falls back to the English one.
    const std::pair<int, const char*> cases[] = {
        {1, "Über Starsums"}, {2, "About Starsums"}, {11, "Om Starsums"}, {10, "About Starsums"}};
    for (const auto& [sprache, caption] : cases) {
        prefs().clear();
        returning_player(sprache);
        load(scenes::kMainMenu);
        EXPECT_EQ(text("Canvas/About/Text"), caption) << sprache;
    }
}

TEST_F(MainMenu, LinkOpensTheConfiguredAddress) {
    engine.settings().web_address = "file:///usr/share/starsums/about.html";
    load(scenes::kMainMenu);
    // Empties the event queue, so that the single event counted below can only come from the
    // press.
    engine.events().take();
    press("Canvas/About");
    auto events = engine.events().take();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].find("file:///usr/share/starsums/about.html"), std::string::npos);

    // Cleared without a reload, so the press has to go by the current setting; with no address it
    // records no event.
    engine.settings().web_address.clear();
    press("Canvas/About");
    EXPECT_TRUE(engine.events().take().empty());
}

}  // namespace
