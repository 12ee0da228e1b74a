#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/platform/Numbers.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "tests/scenes/support/LevelRunFixture.h"

namespace {

// Addition, tier level 12 of the easy tier: point base 112.
class TimerTest : public LevelRunFixture {
  protected:
    void start_addition() {
        select(2, 12, 0);
        start();
    }

    // Plays three quick correct answers, pausing before the second; returns whether the
    // praise showed on the third.
    bool quick_streak(float pause_before_second) {
        const float dt = 1.0f / 60.0f;
        wait_for_question(dt);
        answer_right();
        engine.frame(dt);
        wait_for_question(dt);
        frames(static_cast<int>(pause_before_second * 4.0f), 0.25f);
        answer_right();
        engine.frame(dt);
        wait_for_question(dt);
        answer_right();
        engine.frame(dt);
        return shown("Canvas/super");
    }
};

TEST_F(TimerTest, CountdownHoldsTheBudgetAndTheSceneTextThenStartsQuestioning) {
    start_addition();
    frames(11, 0.25f);  // 2.75 s of the 3-second countdown
    EXPECT_EQ(multi->fragezeichen, 0);
    EXPECT_EQ(clock->los, 1);
    EXPECT_EQ(text("Canvas/Oben/timertext"), "1:00");
    EXPECT_EQ(clock->timerSlider->value(), 60.0f);
    EXPECT_EQ(clock->timerSlider->max(), 60.0f);
    EXPECT_TRUE(shown("Canvas/countd"));
    EXPECT_EQ(clock->timerd, 0.0f);

    engine.frame(0.25f);  // the countdown reaches 0 and the clock runs in the same frame
    EXPECT_EQ(multi->fragezeichen, 2);
    EXPECT_EQ(clock->los, 2);
    EXPECT_EQ(clock->countdown, 2.0f);
    EXPECT_FALSE(shown("Canvas/countd"));
    EXPECT_EQ(clock->timerd, 0.25f);
    EXPECT_EQ(text("Canvas/Oben/timertext"), "0:60");
    EXPECT_EQ(text("Canvas/Oben/panzahl"), "0");
}

// The label shows the whole seconds left plus one, so it rounds up within a minute.
TEST_F(TimerTest, TimeLabelCases) {
    struct Case {
        float budget;
        float elapsed;
        const char* label;
        int minutes;
        int seconds;
    };
    const Case cases[] = {
        {60.0f, 0.5f, "0:60", 0, 60},   // 59.5 s left
        {60.0f, 1.0f, "0:60", 0, 60},   // exactly 59 s left
        {60.0f, 1.25f, "0:59", 0, 59},  // 58.75 s left
        {60.0f, 0.0f, "1:01", 1, 1},    // exactly the budget left
        {60.0f, 55.75f, "0:05", 0, 5},  // 4.25 s left
        {80.0f, 15.75f, "1:05", 1, 5},  // 64.25 s left
        {60.0f, 59.75f, "0:01", 0, 1},  // a quarter second left
        {60.0f, -10.0f, "1:01", 1, 1},  // never more than the budget
    };
    start_addition();
    run_countdown();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        clock->gameTime = c.budget;
        clock->timerd = c.elapsed;
        engine.frame(0.0f);
        EXPECT_EQ(text("Canvas/Oben/timertext"), c.label);
        EXPECT_EQ(clock->minutes, c.minutes);
        EXPECT_EQ(clock->seconds, c.seconds);
        EXPECT_FALSE(clock->stoptimer);
    }
}

TEST_F(TimerTest, TimeUpShowsZeroAndLosesTheRunOnce) {
    start_addition();
    run_countdown();
    frames(237, 0.25f);  // 59.75 s have run
    EXPECT_EQ(text("Canvas/Oben/timertext"), "0:01");
    EXPECT_FALSE(shown("Canvas/lose"));

    engine.frame(0.25f);
    EXPECT_TRUE(clock->stoptimer);
    EXPECT_EQ(text("Canvas/Oben/timertext"), "0:00");
    EXPECT_TRUE(shown("Canvas/lose"));
    EXPECT_EQ(multi->uuu, 2);
    EXPECT_EQ(multi->kkk, 2);
    // The slider keeps the last time it showed.
    EXPECT_EQ(clock->timerSlider->value(), 0.25f);

    // The clock asks for the loss again in every later frame; the run is lost once, so its
    // lost sequence runs to its end and the panel and the 0:00 stay.
    frames(40, 0.25f);
    EXPECT_EQ(multi->kkk, 1);
    const float rrr = multi->rrr;
    frames(5, 0.25f);
    EXPECT_EQ(multi->rrr, rrr);
    EXPECT_EQ(multi->kkk, 1);
    EXPECT_TRUE(shown("Canvas/lose"));
    EXPECT_EQ(text("Canvas/Oben/timertext"), "0:00");
}

TEST_F(TimerTest, ZeroBudgetEndsTheRunAtTheFirstRunningFrame) {
    start_addition();
    clock->gameTime = 0.0f;
    frames(12, 0.25f);
    EXPECT_TRUE(clock->stoptimer);
    EXPECT_TRUE(shown("Canvas/lose"));
}

TEST_F(TimerTest, BonusOfTheFirstCorrectAnswerWith45SecondsLeftAtPointBase101) {
    select(1, 1, 0);  // multiplication, global level 1: point base 101
    start();
    run_countdown();  // 0.5 s of the budget used
    EXPECT_EQ(multi->richtigpunkte, 101);
    frames(57, 0.25f);  // 14.75 s used
    answer_right();
    engine.frame(0.25f);  // scored with 45 s left
    EXPECT_EQ(clock->bonus, 181.8f);
    EXPECT_EQ(engine::float_text(clock->bonus), "181.8");
    EXPECT_EQ(multi->punkte, 101.0f);
    EXPECT_EQ(multi->z, 1);
    // The score label follows in the next frame.
    EXPECT_EQ(text("Canvas/Oben/panzahl"), "0");
    engine.frame(0.0f);
    EXPECT_EQ(text("Canvas/Oben/panzahl"), "101");
    // The score caption turns white, and the "+" shows.
    EXPECT_EQ(clock->punkte->color(), engine::Color::white());
    EXPECT_TRUE(shown("Canvas/Oben/plusx"));
    EXPECT_EQ(clock->timerd, 10.0f);
}

TEST_F(TimerTest, CorrectAnswerGivesFiveSecondsBackButNeverAboveTheBudget) {
    struct Case {
        float elapsed_before;  // at the scoring frame
        float left_after;
        const char* label_after;
    };
    const Case cases[] = {
        {58.0f, 7.0f, "0:08"},  // 2 s left -> 7 s
        {0.0f, 60.0f, "1:01"},  // the full budget stays the full budget
        {3.0f, 60.0f, "1:01"},  // credit clamps at the budget
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elapsed_before);
        start_addition();
        run_countdown();
        clock->timerd = c.elapsed_before;
        answer_right();
        engine.frame(0.0f);
        engine.frame(0.0f);
        EXPECT_EQ(60.0f - clock->timerd, c.left_after);
        EXPECT_EQ(clock->timerSlider->value(), c.left_after);
        EXPECT_EQ(text("Canvas/Oben/timertext"), c.label_after);
    }
}

TEST_F(TimerTest, TheCorrectAnswerSoundPlaysAndTheFeedbackAnimatorIsDisabled) {
    start_addition();
    run_countdown();
    answer_wrong();
    engine.frame(0.25f);
    ASSERT_TRUE(multi->animator->enabled());
    engine.events().take();
    answer_right();
    engine.frame(0.25f);
    EXPECT_FALSE(multi->animator->enabled());
    bool chime = false;
    for (const auto& e : engine.events().take()) {
        if (e.find("correct") != std::string::npos) chime = true;
    }
    EXPECT_TRUE(chime);
}

TEST_F(TimerTest, ThreeQuickCorrectAnswersShowThePraiseToGermanPlayersOnly) {
    struct Case {
        int sprache;
        float pause;  // before the second answer, seconds
        bool praise;
    };
    const Case cases[] = {
        {1, 0.0f, true},   // German, quick
        {2, 0.0f, false},  // English never sees it
        {0, 0.0f, false},  // no language stored: English
        {1, 3.5f, false},  // a slow answer starts the count again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sprache << " " << c.pause);
        prefs().set_int(game::keys::sprache, c.sprache);
        start_addition();
        run_countdown();
        EXPECT_EQ(quick_streak(c.pause), c.praise);
        if (c.praise) {
            EXPECT_EQ(clock->superzahl, 0);
            EXPECT_EQ(clock->tt, 2.0f);
            EXPECT_FALSE(shown("Canvas/Oben/superweg"));
        }
    }
}

TEST_F(TimerTest, PraiseAndPlusDisplaysTimeOut) {
    prefs().set_int(game::keys::sprache, 1);
    start_addition();
    run_countdown();
    ASSERT_TRUE(quick_streak(0.0f));
    // The "+" of the last answer goes after 0.5 s (the first one stayed 0.9 s).
    EXPECT_EQ(clock->pp, 2);
    frames(30, 1.0f / 60.0f);
    EXPECT_FALSE(shown("Canvas/Oben/plusx"));
    EXPECT_EQ(clock->pp, 1);
    EXPECT_EQ(clock->ppp, 0.5f);
    // The first praise stays 11.1 s, then the small badge takes its place.
    const float left = clock->ttt;
    EXPECT_GT(left, 10.5f);
    frames(static_cast<int>(left * 60.0f) - 2, 1.0f / 60.0f);
    EXPECT_TRUE(shown("Canvas/super"));
    frames(4, 1.0f / 60.0f);
    EXPECT_FALSE(shown("Canvas/super"));
    EXPECT_TRUE(shown("Canvas/Oben/superweg"));
    EXPECT_EQ(clock->tt, 1.0f);
    EXPECT_EQ(clock->ttt, 0.9f);
}

TEST_F(TimerTest, LolShowsTheFullBudgetAgain) {
    start_addition();
    run_countdown();
    frames(40, 0.25f);
    clock->lol();
    engine.frame(0.0f);
    EXPECT_EQ(text("Canvas/Oben/timertext"), "1:01");
    EXPECT_EQ(clock->timerSlider->value(), 60.0f);
}

// The clock stands still once the run is won, so the budget running out behind the won
// panel never turns the win into a loss.
TEST_F(TimerTest, AWonRunIsNeverLostWhenTheBudgetRunsOutLater) {
    for (bool daily : {false, true}) {
        SCOPED_TRACE(daily);
        prefs().clear();
        if (daily) {
            select(2107, 10, 1);
            prefs().set_int(game::keys::daily, 2);
        } else {
            select(2, 12, 0);
        }
        start();
        run_countdown(1.0f / 64.0f);
        win_quickly(1.0f / 64.0f);
        ASSERT_TRUE(shown("Canvas/geschafft"));
        const float left = clock->gameTime - clock->timerd;
        EXPECT_GT(left, 59.0f);
        const std::string label = text("Canvas/Oben/timertext");
        // Let the star award, the counters and the bar finish, then look at the keys.
        frames(12 * 60, 1.0f / 60.0f);
        const auto keys_after_win = dump();
        if (daily) {
            EXPECT_EQ(prefs().get_int(game::keys::verlorentimer), 1);
        }

        frames(120 * 60, 1.0f / 60.0f);
        EXPECT_FALSE(clock->stoptimer);
        EXPECT_FALSE(shown("Canvas/lose"));
        EXPECT_TRUE(shown("Canvas/geschafft"));
        EXPECT_EQ(multi->kkk, 0);
        EXPECT_EQ(clock->gameTime - clock->timerd, left);
        EXPECT_EQ(text("Canvas/Oben/timertext"), label);
        EXPECT_EQ(dump(), keys_after_win);
    }
}

}  // namespace
