/*
 * Steps a level-run scene frame by frame and checks how the end-of-run experience bar adds points
 * and bonus to the stored experience, levels up and saves what is left. The fixture stores
 * experience, cost and level before the scene starts, then run() sets the gains, requests one of
 * the two bars and steps frames until los is 1 or the limit is reached. The tests then compare the
 * stored keys with the sliders and labels, which must agree once the bar has finished.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Slider.h"
#include "tests/scenes/support/LevelRunFixture.h"

namespace {

// The end-of-run experience bar of the real level-run scene, driven directly: the run's
// points and bonus are set, then the bar is requested as the controller does.
class ExperienceBarTest : public LevelRunFixture {
  protected:
    // The keys are written before start(), because the scene shows the stored values from its
    // start. A max of 0 leaves the cost key unwritten, which gives the case of a player without a
    // stored cost.
    void start_with(std::int32_t xp0, std::int32_t max, std::int32_t level0) {
        select(2, 12, 0);
        prefs().set_int(game::keys::xp0, xp0);
        if (max != 0) prefs().set_int(game::keys::max, max);
        prefs().set_int(game::keys::level0, level0);
        start();
    }

    struct Result {
        int frames = 0;     // frames until the finish, preparation included
        int level_ups = 0;  // level-up frames seen
    };

    // Runs bar 1 (won, z = 2) or bar 2 (lost, z = 3 and a request every frame) until it
    // finishes, at most limit frames of 1/60 s.
    Result run(float points, float bonus, bool won, int limit = 2000) {
        multi->punkte = points;
        clock->bonus = bonus;
        Result r;
        std::int32_t level0 = prefs().get_int(game::keys::level0);
        bar->z = won ? 2 : 3;
        // Counting from 1 makes frames the number of the finishing frame. A bar that never
        // finishes leaves limit + 1, so tests check los as well.
        for (r.frames = 1; r.frames <= limit; ++r.frames) {
            if (!won) {
                bar->z = 3;
                bar->sliderlos();
            }
            // The run's own clock keeps still, so that the budget cannot end the run here.
            clock->timerd = 0.0f;
            engine.frame(1.0f / 60.0f);
            // Level-ups are seen as a change of the stored level across one frame, so two within
            // the same frame would count as one.
            if (prefs().get_int(game::keys::level0) != level0) {
                ++r.level_ups;
                level0 = prefs().get_int(game::keys::level0);
            }
            // Tested after the level comparison, so that a level-up in the finishing frame still
            // counts.
            if (bar->los == 1) break;
        }
        return r;
    }
};

TEST_F(ExperienceBarTest, BothBarsShowTheStoredExperienceAtSceneStart) {
    start_with(420, 1500, 7);
    for (engine::Slider* s : {bar->levelslider, bar->levelslider2}) {
        EXPECT_EQ(s->min(), 0.0f);
        EXPECT_EQ(s->max(), 1500.0f);
        EXPECT_EQ(s->value(), 420.0f);
    }
    EXPECT_EQ(text("Canvas/geschafft/LevelStern/Level"), "7");
    EXPECT_EQ(text("Canvas/lose/LevelStern2/Level2"), "7");
    EXPECT_EQ(text("Canvas/geschafft/Fehlend"), "420/1500");
    EXPECT_EQ(text("Canvas/lose/Fehlend2"), "420/1500");
    EXPECT_EQ(bar->xp, 420);
    EXPECT_EQ(bar->max, 1500);
}

// The first frame only prepares the bar, so a finish in the first animated frame gives a count of
// 2.
TEST_F(ExperienceBarTest, ATotalOfZeroFinishesInTheFirstAnimatedFrame) {
    start_with(300, 1000, 4);
    const Result r = run(0.0f, 0.0f, true);
    EXPECT_EQ(r.frames, 2);
    EXPECT_EQ(r.level_ups, 0);
    EXPECT_EQ(prefs().get_int(game::keys::xp0), 300);
    EXPECT_EQ(prefs().get_int(game::keys::level0), 4);
    EXPECT_EQ(prefs().get_int(game::keys::max), 1000);
}

// 900 + 1200 + 500 makes 2600. Taking off 1000 leaves 1600 at level 4, and taking off the next
// cost of 1500 leaves 100 at level 5, where the cost is 2000.
TEST_F(ExperienceBarTest, ATotalPassingTwoCostsLevelsUpTwiceAndStoresTheRemainder) {
    start_with(900, 1000, 3);
    const Result r = run(1200.0f, 500.0f, true);
    ASSERT_EQ(bar->los, 1);
    EXPECT_EQ(r.level_ups, 2);
    EXPECT_EQ(prefs().get_int(game::keys::level0), 5);
    EXPECT_EQ(prefs().get_int(game::keys::max), 2000);
    EXPECT_EQ(prefs().get_int(game::keys::xp0), 100);
    EXPECT_EQ(bar->insgesamtint, 100);
    EXPECT_EQ(bar->aa, 2500.0f);
    EXPECT_EQ(bar->levelslider->max(), 2000.0f);
    EXPECT_EQ(bar->levelslider->value(), 100.0f);
    EXPECT_EQ(bar->neuesl, 5);
    EXPECT_EQ(text("Canvas/geschafft/LevelStern/Level"), "5");
    EXPECT_EQ(text("Canvas/geschafft/Fehlend"), "100/2000");
    // Fills of 100, 1000 and 1500 at 1.7, 1.7 x 1.5 and 1.7 x 2 of the total per second: a
    // couple of seconds in all.
    EXPECT_LT(r.frames, 200);
}

TEST_F(ExperienceBarTest, ATotalEndingExactlyAtTheCostLevelsUpAndStoresZero) {
    start_with(400, 1000, 1);
    multi->punkte = 600.0f;
    clock->bonus = 0.0f;
    bar->z = 2;
    bool stood_at_end = false;
    for (int i = 0; i < 200 && bar->los != 1; ++i) {
        // Read before the frame: an unchanged level together with a slider at 1000 proves that the
        // full bar was visible for a frame before the level-up reset it.
        const std::int32_t level0 = prefs().get_int(game::keys::level0);
        engine.frame(1.0f / 60.0f);
        if (prefs().get_int(game::keys::level0) == level0 && bar->levelslider->value() == 1000.0f)
            stood_at_end = true;  // clamped at its end, not reset to what is left
    }
    EXPECT_TRUE(stood_at_end);
    ASSERT_EQ(bar->los, 1);
    EXPECT_EQ(prefs().get_int(game::keys::level0), 2);
    EXPECT_EQ(prefs().get_int(game::keys::max), 1500);
    EXPECT_EQ(prefs().get_int(game::keys::xp0), 0);
}

// The halves 2.5 and 3.5 are exact in a float and go to the even neighbours 2 and 4, where
// rounding half up would give 3 and 4.
TEST_F(ExperienceBarTest, TheStoredExperienceIsRoundedHalfToEven) {
    struct Case {
        float bonus;
        std::int32_t xp0;
    };
    for (const Case& c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{181.8f, 182}, Case{0.4f, 0}}) {
        SCOPED_TRACE(c.bonus);
        prefs().clear();
        start_with(0, 1000, 1);
        run(0.0f, c.bonus, true);
        ASSERT_EQ(bar->los, 1);
        EXPECT_EQ(prefs().get_int(game::keys::xp0), c.xp0);
    }
}

// The total of 800 stays below the cost, so no level-up changes the speed. The bounds of 58 to 64
// frames leave room around 60 for the preparation and the last partial step.
TEST_F(ExperienceBarTest, AtCost1000TheBarCoversTheTotalInAboutOneSecond) {
    start_with(0, 1000, 1);
    const Result r = run(500.0f, 300.0f, true);
    EXPECT_EQ(r.level_ups, 0);
    EXPECT_GE(r.frames, 58);
    EXPECT_LE(r.frames, 64);
    EXPECT_EQ(prefs().get_int(game::keys::xp0), 800);
}

TEST_F(ExperienceBarTest, RattlesWhileFillingAndStopsAtTheEnd) {
    start_with(0, 1000, 1);
    // Takes out the events logged during scene start, so that the counts below cover the run
    // alone.
    engine.events().take();
    run(300.0f, 0.0f, true);
    int plays = 0;
    int stops = 0;
    for (const auto& e : engine.events().take()) {
        if (e == "play rattle") ++plays;
        if (e == "stop rattle") ++stops;
    }
    EXPECT_EQ(plays, 1);
    EXPECT_GE(stops, 1);
    EXPECT_EQ(bar->uuu, 2);
}

// The level-up at the empty range uses up no experience and sets the cost to 500. The 700 points
// then pass that cost, leaving 200 at level 2 with a cost of 1000.
TEST_F(ExperienceBarTest, WithoutAStoredCostTheEmptyBarLevelsUpOnceAndGoesOn) {
    start_with(0, 0, 0);
    const Result r = run(700.0f, 0.0f, true);
    ASSERT_EQ(bar->los, 1) << "the bar must finish";
    EXPECT_EQ(r.level_ups, 2);  // at the empty range, then at 500
    EXPECT_EQ(prefs().get_int(game::keys::level0), 2);
    EXPECT_EQ(prefs().get_int(game::keys::max), 1000);
    EXPECT_EQ(prefs().get_int(game::keys::xp0), 200);
}

TEST_F(ExperienceBarTest, TheLostBarWaitsForItsRequestAndLeavesTheWonBarAlone) {
    start_with(100, 1000, 2);
    multi->punkte = 400.0f;
    bar->z = 3;
    // These frames run with z at 3 but without a call to sliderlos(), and the bar must not begin.
    frames(10, 1.0f / 60.0f);
    EXPECT_EQ(bar->uu, 0);
    const Result r = run(400.0f, 50.0f, false);
    ASSERT_EQ(bar->los, 1);
    EXPECT_EQ(r.level_ups, 0);
    EXPECT_EQ(bar->u, 0);
    EXPECT_EQ(bar->uu, 2);
    EXPECT_EQ(bar->levelslider->value(), 100.0f);
    EXPECT_EQ(bar->levelslider2->value(), 550.0f);
    EXPECT_EQ(text("Canvas/lose/Fehlend2"), "550/1000");
    EXPECT_EQ(prefs().get_int(game::keys::xp0), 550);
}

// The total is 2600 again, with 100 left over. If a later frame added the gains or levelled up
// once more, the stored keys would differ from the copy taken at the finish.
TEST_F(ExperienceBarTest, AfterTheFinishLaterFramesRepeatItWithTheSameResult) {
    start_with(900, 1000, 3);
    run(1700.0f, 0.0f, true);
    ASSERT_EQ(bar->los, 1);
    const auto keys = dump();
    frames(120, 1.0f / 60.0f);
    EXPECT_EQ(bar->los, 1);
    EXPECT_EQ(dump(), keys);
}

}  // namespace
