/*
 * Drives the menus shown after a run, inside the real level-run scene. A test stores the mode,
 * level and experience in the preferences, starts the scene, shows a panel with a run total,
 * presses a choice and lets frames pass. The press notes the choice and adds the total to the
 * experience; the following frames work off level-ups, store the result and change scene.
 * Preferences must be written before the start, because the menu takes its experience from them at
 * that point.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Fields.h"
#include "tests/scenes/support/LevelRunFixture.h"

namespace {

const char* const kWonMenu = "Canvas/geschafft/LinksSlot/m1";
const char* const kWonAgain = "Canvas/geschafft/RechtsSlot/m3";
const char* const kWonNext = "Canvas/geschafft/m5";
const char* const kLostMenu = "Canvas/lose/LinksSlot/m1";
const char* const kLostAgain = "Canvas/lose/RechtsSlot/m3";

// The post-run menus of the real level-run scene: one on the won panel, one on the lost one.
class PostRunMenu : public LevelRunFixture {
  protected:
    // The three values go in before start because the menu copies them when the scene starts; a
    // later write does not reach its sum.
    void start_with_experience(std::int32_t xp0, std::int32_t max, std::int32_t level0) {
        prefs().set_int(game::keys::xp0, xp0);
        prefs().set_int(game::keys::max, max);
        prefs().set_int(game::keys::level0, level0);
        start();
    }
    // Ends the run in the panel's way, as far as the menu is concerned: the panel shows and
    // the run total is known.
    void show_panel(const char* panel, float total) {
        // This is the total that the pressed choice adds to the experience, so it has to be set
        // before the press.
        multi->punktebonus = total;
        object(panel).set_active(true);
    }
};

TEST_F(PostRunMenu, DeclaresItsFieldsAndHandlers) {
    select(2, 3, 0);
    start();
    engine::Fields f;
    won_menu->declare(f);
    for (const char* name : {"multi", "m1",    "m2",    "m3",      "m4",  "m5", "neuepos",
                             "scale", "text1", "text2", "levelak", "max", "xp", "xpu",
                             "dd",    "modus", "alter", "level",   "sch", "s1", "s2"}) {
        // Looks names up one at a time, so further fields or another order would pass; a missing
        // or renamed one fails.
        EXPECT_NE(f.field(name), nullptr) << name;
    }
    for (const char* op : {"nextlevel", "restart", "menu", "next2"}) {
        EXPECT_NE(f.operation(op), nullptr) << op;
    }
    EXPECT_STREQ(won_menu->type_name(), "auswahlmenue");
}

TEST_F(PostRunMenu, TwoLevelUpFramesThenTheRemainderIsStoredAndTheRunStartsAgain) {
    select(2, 3, 0);
    start_with_experience(900, 1000, 3);
    EXPECT_EQ(won_menu->xp, 900.0f);
    EXPECT_EQ(won_menu->max, 1000);
    EXPECT_EQ(won_menu->levelak, 3);
    show_panel("Canvas/geschafft", 1700.0f);
    // Remembered so that the test can tell a reloaded scene from the same one: play again leads
    // back to the same scene index.
    engine::Scene* before = &scene();
    press(kWonAgain);
    EXPECT_EQ(won_menu->dd, 4);
    // 900 stored plus 1700 from the run. Nothing has been taken off for level-ups yet; that starts
    // with the next frame.
    EXPECT_EQ(won_menu->xpu, 2600.0f);

    // One level per frame: 2600 covers the 1000 needed and leaves 1600, and the next level needs
    // 500 more, 1500. The second frame leaves 100 and raises the need to 2000.
    engine.frame(1.0f / 60.0f);
    // The level is stored at every level-up, while the experience and the new maximum wait for the
    // last step.
    EXPECT_EQ(prefs().get_int(game::keys::level0), 4);
    EXPECT_EQ(won_menu->xpu, 1600.0f);
    EXPECT_EQ(won_menu->max, 1500);
    EXPECT_EQ(prefs().get_int(game::keys::max), 1000);  // stored only at the end
    engine.frame(1.0f / 60.0f);
    EXPECT_EQ(prefs().get_int(game::keys::level0), 5);
    EXPECT_EQ(won_menu->xpu, 100.0f);
    EXPECT_EQ(won_menu->max, 2000);
    EXPECT_EQ(&scene(), before);

    // 100 is below 2000, so this frame has no level-up left; it stores the remainder and starts
    // the run again.
    engine.frame(1.0f / 60.0f);
    EXPECT_EQ(prefs().get_int(game::keys::xp0), 100);
    EXPECT_EQ(prefs().get_int(game::keys::max), 2000);
    EXPECT_EQ(prefs().get_int(game::keys::level0), 5);
    EXPECT_EQ(active_scene(), scenes::kLevelRun);
    EXPECT_NE(&scene(), before);
}

TEST_F(PostRunMenu, ATotalOfZeroStoresTheExperienceUnchangedAndLeavesInTheSameFrame) {
    select(2, 3, 0);
    start_with_experience(640, 1500, 6);
    show_panel("Canvas/lose", 0.0f);
    press(kLostMenu);
    EXPECT_EQ(lost_menu->dd, 3);
    // 640 is below 1500, so no frame goes to a level-up, and storing and leaving both happen in
    // this one.
    engine.frame(1.0f / 60.0f);
    EXPECT_EQ(active_scene(), scenes::kMainMenu);
    EXPECT_EQ(prefs().get_int(game::keys::xp0), 640);
    EXPECT_EQ(prefs().get_int(game::keys::max), 1500);
    EXPECT_EQ(prefs().get_int(game::keys::level0), 6);
}

TEST_F(PostRunMenu, TheExperienceIsReadAtSceneStartAndRoundedHalfToEven) {
    select(2, 3, 0);
    start_with_experience(10, 1000, 1);
    // What the end-of-run bar stores meanwhile is replaced by the menu's own result.
    prefs().set_int(game::keys::xp0, 700);
    // 10 + 2.5 gives 12.5. Had the menu read the 700 stored meanwhile, the result would be near
    // 702, and rounding halves up would give 13.
    show_panel("Canvas/lose", 2.5f);
    press(kLostAgain);
    engine.frame(1.0f / 60.0f);
    EXPECT_EQ(prefs().get_int(game::keys::xp0), 12);  // 12.5 goes to the even neighbour
}

TEST_F(PostRunMenu, NextLevelAfterLevel34OfTheMiddleTierOfAddition) {
    select(2, 34, 1);
    prefs().set_int(game::keys::nalter, 9);
    start_with_experience(0, 1000, 1);
    // Levels are also numbered across tiers, 35 to a tier: level 34 of the second tier is 35 + 34
    // = 69.
    ASSERT_EQ(prefs().get_int("spleveladd"), 69);
    ASSERT_EQ(prefs().get_int("sschwadd"), 3);
    // Gives the scene time to settle whether a next level is offered before the button is checked.
    frames(2, 1.0f / 60.0f);
    ASSERT_TRUE(object(kWonNext).active_self()) << "level 34 has a next level";
    show_panel("Canvas/geschafft", 300.0f);
    press(kWonNext);
    EXPECT_EQ(won_menu->dd, 2);
    engine.frame(1.0f / 60.0f);

    EXPECT_EQ(prefs().get_int("levellosadd"), 35);
    EXPECT_EQ(prefs().get_int("leveladd"), 35);
    // The running number moves along with the level, 35 + 35 = 70, and the tier value stays as it
    // was.
    EXPECT_EQ(prefs().get_int("spleveladd"), 70);
    EXPECT_EQ(prefs().get_int("sschwadd"), 3);
    // The bounds use 34: 3 + 9 / 3 + 34 / 5 - 34 / 12 = 10, and 10 / 3 = 3.
    const game::Bounds b = game::level_bounds(3, 9, 34);
    // All divisions are whole-number ones: 9 / 3 = 3, 34 / 5 = 6 and 34 / 12 = 2, so 3 + 3 + 6 - 2
    // = 10.
    EXPECT_EQ(b.s2, 10);
    EXPECT_EQ(prefs().get_int("s2add"), 10);
    EXPECT_EQ(prefs().get_int("s1add"), 3);
    EXPECT_EQ(prefs().get_int(game::keys::xp0), 300);

    // The run of level 35 starts, and after it there is no next level to offer.
    ASSERT_EQ(active_scene(), scenes::kLevelRun);
    // The scene was replaced, so the fixture's pointers have to be taken anew before multi is
    // read.
    bind();
    EXPECT_EQ(multi->level, 35);
    // Still 2 straight after the start; the first frame turns it to 1 and hides the next-level
    // choice.
    EXPECT_EQ(multi->f35, 2);
    engine.frame(1.0f / 60.0f);
    EXPECT_FALSE(object(kWonNext).active_self());
    EXPECT_EQ(multi->f35, 1);
}

TEST_F(PostRunMenu, NextLevelOfAModeOutsideTheCatalogueDoesNothing) {
    prefs().set_int(game::keys::modus, 99);
    start_with_experience(0, 1000, 1);
    engine::Scene* before = &scene();
    // The stored keys are compared as a whole, so even an experience written back unchanged under
    // a new key would fail the test.
    const auto keys = dump();
    show_panel("Canvas/geschafft", 0.0f);
    press(kWonNext);
    frames(3, 1.0f / 60.0f);
    EXPECT_EQ(&scene(), before);
    EXPECT_EQ(dump(), keys);
}

TEST_F(PostRunMenu, TheLastLevelOfEachTierHidesTheNextLevelChoice) {
    for (std::int32_t tier : {0, 1, 2}) {
        SCOPED_TRACE(tier);
        // Removes the previous tier's keys, so each pass starts from what select writes for its
        // own tier.
        prefs().clear();
        select(4, 35, tier);
        start();
        engine.frame(1.0f / 60.0f);
        EXPECT_FALSE(object(kWonNext).active_self());
        EXPECT_EQ(multi->f35, 1);
    }
}

TEST_F(PostRunMenu, ADailyRunOffersOnlyMenuAndPlayAgainMovedToTheMiddle) {
    select(2107, 10, 1);
    prefs().set_int(game::keys::daily, 2);
    start_with_experience(0, 1000, 1);
    ASSERT_EQ(multi->daily, 2);
    for (const char* hidden :
         {"Canvas/geschafft/m5", "Canvas/geschafft/PokalLinks", "Canvas/geschafft/PokalRechts"}) {
        EXPECT_FALSE(object(hidden).active_self()) << hidden;
    }
    EXPECT_EQ(text("Canvas/geschafft/text1"), "");
    EXPECT_EQ(text("Canvas/geschafft/text2"), "");
    EXPECT_EQ(text("Canvas/lose/Hinweis"), "");
    for (const char* moved : {kWonMenu, kWonAgain, kLostMenu, kLostAgain}) {
        SCOPED_TRACE(moved);
        engine::Object& o = object(moved);
        EXPECT_TRUE(o.active_self());
        EXPECT_EQ(o.local_position().x, 0.0f);
        // The position is relative to the slot that holds the choice. All four sit at zero, so the
        // slots alone keep them apart, and the check below compares world positions.
        EXPECT_EQ(o.local_position().y, 0.0f);
        EXPECT_EQ(o.local_scale().x, 1.15f);
        EXPECT_EQ(o.local_scale().y, 1.15f);
    }
    // The two choices of each panel end up side by side, apart.
    EXPECT_LT(object(kWonMenu).position().x, object(kWonAgain).position().x);
    EXPECT_LT(object(kLostMenu).position().x, object(kLostAgain).position().x);

    // A won daily run stores "daily" 2 again; the main-menu choice sets it back to 1.
    prefs().set_int(game::keys::daily, 2);
    show_panel("Canvas/geschafft", 0.0f);
    press(kWonMenu);
    // The value changes with the press itself, before the frame that leaves the scene.
    EXPECT_EQ(prefs().get_int(game::keys::daily), 1);
    engine.frame(1.0f / 60.0f);
    EXPECT_EQ(active_scene(), scenes::kMainMenu);
}

TEST_F(PostRunMenu, AnOrdinaryRunKeepsEveryChoiceInItsPlace) {
    select(2, 12, 0);
    start();
    for (const char* shown_choice :
         {kWonMenu, kWonAgain, kWonNext, kLostMenu, kLostAgain, "Canvas/geschafft/PokalLinks"}) {
        EXPECT_TRUE(object(shown_choice).active_self()) << shown_choice;
    }
    EXPECT_NE(text("Canvas/geschafft/text1"), "");
    // The counterpart of the daily layout: without a daily run the choice keeps its offset of -200
    // and its scale of 1, so the move to the slot's middle must depend on the daily value.
    EXPECT_EQ(object(kWonMenu).local_position().x, -200.0f);
    EXPECT_EQ(object(kWonMenu).local_scale().x, 1.0f);
}

}  // namespace
