/*
 * Loads the practice drill scenes and checks what a player sees: question, four answers, hearts,
 * marks, progress and the drill clock. Where exact texts matter, random draws are queued first, so
 * that question and button order are known; elsewhere the tests read the correct button from the
 * drill's h. A test then presses buttons, lets frames pass and compares labels with the fields of
 * the drill and its clock. Stored factor ranges must be set before the load, which already asks
 * the first question. Draws for a following question must be queued before the press, or the end
 * of the pause, that asks it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Input.h"
#include "engine/history/AnswerHistory.h"
#include "engine/platform/Random.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Slider.h"
#include "game/practice/addieren.h"
#include "game/practice/addierenl.h"
#include "game/practice/mmsicher.h"
#include "game/practice/mmultip1.h"
#include "game/practice/timeradd.h"
#include "game/practice/timeraddl.h"
#include "tests/scenes/support/PracticeScenes.h"

namespace {

using Drills = PracticeScenes;
using Strings = std::vector<std::string>;

// Draws that put the four answers on buttons 1, 2, 3 and 4 in order.
const std::vector<std::int32_t> kInOrder = {1, 2, 3, 4};

// Takes the first list by value, so the appended copy can be returned and the caller's list, such
// as a case's draws, stays as it was. The result keeps the order in which the scene will draw.
std::vector<std::int32_t> then(std::vector<std::int32_t> a, const std::vector<std::int32_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// --- questions ---------------------------------------------------------------------------

TEST_F(Drills, MultiplicationDrillShowsEachKindInTheLevelsRange) {
    // The draws are read in the order kind, x, y, z1, gg where the kind has one, and then the four
    // button positions. One draw too many or too few would shift all that follow.
    struct Case {
        std::int32_t kind;
        std::vector<std::int32_t> draws;  // after the kind: x, y, z1 (and gg for kind 1)
        const char* question;
        Strings answers;
    };
    // With 3 * 4 and z1 = 2 the first wrong answer is 12 + 2 = 14. The two rows of kind 1 differ
    // in gg alone, which turns the second answer from 2 into 22. Kind 2 asks for the missing 4, so
    // its wrong answers start from 4: 4 + 2 = 6 and 4 - 2 = 2.
    const Case cases[] = {
        {1, {3, 4, 2, 1}, "3 * 4 = ?", {"14", "2", "15", "12"}},
        {1, {3, 4, 2, 2}, "3 * 4 = ?", {"14", "22", "15", "12"}},
        {2, {3, 4, 2}, "3* ? =12", {"6", "2", "20", "4"}},
        // The product alone, and its correct button shows the same number.
        {3, {3, 4, 2}, "12", {"6", "2", "20", "12"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        prefs().set_int(game::keys::s1(""), 2);
        prefs().set_int(game::keys::s2(""), 10);
        load(scenes::kMultiplicationDrill, then(then({c.kind}, c.draws), kInOrder));
        auto& drill = the<game::mmsicher>();
        EXPECT_EQ(text("Canvas/Aufgabenkarte/aufgabe"), c.question);
        EXPECT_EQ(answer_texts(), c.answers);
        // The correct answer is the fourth one placed, so the button order 1, 2, 3, 4 puts it on
        // button 4.
        EXPECT_EQ(drill.h, 4);
        EXPECT_EQ(text("Canvas/Oben/vonx"), "0/10");
    }
}

// This drill draws z1 before x and y, while the multiplication drill draws it after them, so draw
// lists can't be shared between the two.
TEST_F(Drills, TimesTablesWithAZeroFactorShowTwoZerosAndOnlyTheCorrectButtonCounts) {
    // Kind 1, z1 = 3, x = 0, y = 7: 0 * 7 gives the answers 3, -3, 0 and the correct 0.
    load(scenes::kTimesTablesDrill, then({1, 3, 0, 7}, kInOrder));
    auto& drill = the<game::mmultip1>();
    EXPECT_EQ(text("Canvas/Aufgabenkarte/aufgabe"), "0 * 7 = ?");
    EXPECT_EQ(answer_texts(), (Strings{"3", "-3", "0", "0"}));
    ASSERT_EQ(drill.h, 4);

    // Button 3 reads 0 just like the correct button 4. The press still costs a heart, because the
    // button's number is judged and not its text.
    press_answer(3);
    EXPECT_EQ(text("Canvas/titel"), "falsch");
    EXPECT_TRUE(wrong_mark(3));
    EXPECT_EQ(heart(1), 2);
    EXPECT_EQ(text("Canvas/Oben/vonx"), "0/10");

    // This drill asks the next question without a pause, so the draws must be waiting before the
    // press. Kind 2 with z1 = 5, x = 6 and y = 8 hides the 8 of 48 and offers 8 + 5 = 13 and 8 - 5
    // = 3.
    engine.random().queue(then({2, 5, 6, 8}, kInOrder));
    press_answer(4);
    EXPECT_EQ(text("Canvas/Oben/vonx"), "1/10");
    EXPECT_EQ(text("Canvas/Aufgabenkarte/aufgabe"), "6* ? =48");
    EXPECT_EQ(answer_texts(), (Strings{"13", "3", "72", "8"}));
    EXPECT_FALSE(wrong_mark(3));
    EXPECT_EQ(text("Canvas/titel"), "");
}

// A cube draws its base a second time: in {7, 3, 5} the 7 is dropped once the exponent is 3, and 5
// becomes the base. For 9 squared the first two wrong answers are 81 - 9 = 72 and 81 + 9 = 90.
// With base 1 a wrong answer falls to -4 and is shown as it is.
TEST_F(Drills, SquaresAndCubesKeepTheirDuplicatesAndNegatives) {
    struct Case {
        std::vector<std::int32_t> draws;  // x, hoch (and x again for cubes)
        const char* base;
        const char* exponent;
        Strings answers;
    };
    const Case cases[] = {
        // 5 cubed: 125 - 5 and 125 - 5 both show 120.
        {{7, 3, 5}, "5", "3", {"120", "130", "120", "125"}},
        {{1, 2}, "1", "2", {"0", "2", "-4", "1"}},
        {{9, 2}, "9", "2", {"72", "90", "36", "81"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        load(scenes::kPowersDrill, then(c.draws, kInOrder));
        EXPECT_EQ(text("Canvas/Aufgabenkarte/aufgabe"), c.base);
        EXPECT_EQ(text("Canvas/Aufgabenkarte/zahl"), c.exponent);
        EXPECT_EQ(answer_texts(), c.answers);
        // The empty title is a single space in this drill, where the multiplication and times
        // tables drills use an empty string.
        EXPECT_EQ(text("Canvas/titel"), " ");
    }
}

TEST_F(Drills, PowersDrillMarksAWrongAnswerAndMovesOnAtOnceWhenRight) {
    load(scenes::kPowersDrill, then({1, 2}, kInOrder));
    auto& drill = the<game::addierenl>();
    press_answer(3);
    EXPECT_EQ(text("Canvas/titel"), "falsch");
    EXPECT_TRUE(wrong_mark(3));
    EXPECT_EQ(drill.z, 0);
    engine.random().queue(then({4, 2}, kInOrder));
    press_answer(4);
    // One right answer takes z from 0 to 2 here, while the addition drill's z goes from 0 to 1.
    EXPECT_EQ(drill.z, 2);
    EXPECT_EQ(text("Canvas/Aufgabenkarte/aufgabe"), "4");
    EXPECT_FALSE(wrong_mark(3));
    EXPECT_EQ(text("Canvas/titel"), " ");
}

// The addition drill writes its verdict into the question label itself. Neither two seconds of
// waiting nor a second wrong press brings the sum back; the next question replaces it.
TEST_F(Drills, AdditionShowsFalschInPlaceOfTheQuestionUntilACorrectAnswer) {
    // 12 + 30 with z1 = 4: 46, 38, 43 and the correct 42.
    load(scenes::kAdditionDrill, then({12, 30, 4}, kInOrder));
    auto& drill = the<game::addieren>();
    EXPECT_EQ(text("Canvas/Aufgabenkarte/aufgabe"), "12+30");
    EXPECT_EQ(answer_texts(), (Strings{"46", "38", "43", "42"}));
    press_answer(1);
    EXPECT_EQ(text("Canvas/Aufgabenkarte/aufgabe"), "falsch");
    seconds(2.0f);
    press_answer(2);
    EXPECT_EQ(text("Canvas/Aufgabenkarte/aufgabe"), "falsch");
    EXPECT_EQ(drill.z, 0);
    // The second question is 99 + 99 = 198 with z1 = 6, which gives 198 + 6 = 204, 198 - 6 = 192
    // and 198 + 1 = 199.
    engine.random().queue(then({99, 99, 6}, kInOrder));
    press_answer(4);
    EXPECT_EQ(text("Canvas/Aufgabenkarte/aufgabe"), "99+99");
    EXPECT_EQ(answer_texts(), (Strings{"204", "192", "199", "198"}));
}

// --- hearts, marks and progress -----------------------------------------------------------

TEST_F(Drills, WrongAnswersBeyondTheThirdStillSayFalschAndMarkTheButton) {
    for (int index : {scenes::kMultiplicationDrill, scenes::kTimesTablesDrill}) {
        SCOPED_TRACE(index);
        prefs().set_int(game::keys::s1(""), 2);
        prefs().set_int(game::keys::s2(""), 10);
        load(index);
        const std::int32_t h = index == scenes::kMultiplicationDrill ? the<game::mmsicher>().h
                                                                     : the<game::mmultip1>().h;
        // Picks a button that is sure to be wrong wherever the random order put the correct one.
        const std::int32_t wrong = h == 1 ? 2 : 1;
        for (int n = 1; n <= 5; ++n) {
            SCOPED_TRACE(n);
            press_answer(wrong);
            EXPECT_EQ(text("Canvas/titel"), "falsch");
            EXPECT_TRUE(wrong_mark(wrong));
            // Heart k is lost from the k-th wrong answer on. After the third all three read 2, and
            // the fourth and fifth presses must leave them so.
            for (int k = 1; k <= 3; ++k) EXPECT_EQ(heart(k), k <= n ? 2 : 0);
            frames(10);
        }
        // Nothing ends a drill: the same question is still there to answer.
        EXPECT_EQ(text("Canvas/Oben/vonx"), "0/10");
    }
}

// The right answer starts a pause of more than 0.5 and at most 0.75 seconds, in which the old
// question stays up. The next draws are queued inside it, before the new question is asked at its
// end.
TEST_F(Drills, MultiplicationDrillPausesAfterACorrectAnswerWithoutLockingTheButtons) {
    prefs().set_int(game::keys::s1(""), 2);
    prefs().set_int(game::keys::s2(""), 10);
    load(scenes::kMultiplicationDrill, then({1, 3, 4, 2, 1}, kInOrder));
    press_answer(4);
    EXPECT_TRUE(right_mark(4));
    EXPECT_EQ(object("Canvas/Antworten/Answer4/r4").get<engine::Animator>()->integer("los"), 2);
    seconds(0.5f);
    EXPECT_EQ(text("Canvas/Aufgabenkarte/aufgabe"), "3 * 4 = ?");
    // A wrong press during the pause counts as one.
    press_answer(1);
    EXPECT_EQ(text("Canvas/titel"), "falsch");
    EXPECT_EQ(heart(1), 2);
    engine.random().queue(then({2, 5, 6, 1}, kInOrder));
    seconds(0.25f);
    EXPECT_EQ(text("Canvas/Aufgabenkarte/aufgabe"), "5* ? =30");
    EXPECT_FALSE(right_mark(4));
    // The wrong press in the pause cost a heart but didn't take back the progress of the right
    // answer.
    EXPECT_EQ(text("Canvas/Oben/vonx"), "1/10");
    EXPECT_EQ(text("Canvas/titel"), "");
}

TEST_F(Drills, ProgressReadsFromNoughtAndGoesOnPastTen) {
    for (int index : {scenes::kMultiplicationDrill, scenes::kTimesTablesDrill}) {
        SCOPED_TRACE(index);
        prefs().set_int(game::keys::s1(""), 2);
        prefs().set_int(game::keys::s2(""), 10);
        load(index);
        EXPECT_EQ(text("Canvas/Oben/vonx"), "0/10");
        for (int n = 1; n <= 12; ++n) {
            // Each new question may move the correct button, so h is read again every round.
            const std::int32_t h = index == scenes::kMultiplicationDrill ? the<game::mmsicher>().h
                                                                         : the<game::mmultip1>().h;
            press_answer(h);
            // Long enough to get past the multiplication drill's pause, so that the next press
            // meets a new question.
            seconds(0.75f);
            EXPECT_EQ(text("Canvas/Oben/vonx"), std::to_string(n) + "/10");
        }
    }
}

// The first tick is hidden within 0.75 seconds. The one from the second right answer stays up for
// three seconds, and through the third answer as well.
TEST_F(Drills, TimesTablesTickGoesAwayAfterTheFirstCorrectAnswerOnlyAndThenStays) {
    load(scenes::kTimesTablesDrill);
    auto& drill = the<game::mmultip1>();
    const std::string tick = "Canvas/Aufgabenkarte/Richtig";
    EXPECT_FALSE(shown(tick));
    press_answer(drill.h);
    EXPECT_TRUE(shown(tick));
    seconds(0.75f);
    EXPECT_FALSE(shown(tick));
    press_answer(drill.h);
    EXPECT_TRUE(shown(tick));
    seconds(3.0f);
    EXPECT_TRUE(shown(tick));
    press_answer(drill.h);
    seconds(3.0f);
    EXPECT_TRUE(shown(tick));
    EXPECT_EQ(text("Canvas/Oben/vonx"), "3/10");
}

// --- drill timer ---------------------------------------------------------------------------

TEST_F(Drills, DrillTimerCountsTheBudgetDownOnTheLabelAndTheBar) {
    for (int index : {scenes::kAdditionDrill, scenes::kPowersDrill}) {
        SCOPED_TRACE(index);
        load(index);
        // Both arms of the conditional need a common type. Casting one to DrillTimer& lets the
        // other convert to the same base reference.
        game::DrillTimer& clock = index == scenes::kAdditionDrill
                                      ? static_cast<game::DrillTimer&>(the<game::timeradd>())
                                      : the<game::timeraddl>();
        const float budget = clock.gameTime;
        EXPECT_EQ(budget, 60.0f);
        EXPECT_EQ(clock.timerSlider->max(), budget);
        EXPECT_EQ(clock.timerSlider->value(), budget);
        // Frames are at most a third of a second long, so half a second takes two.
        frames(2, 0.25f);
        // After 0.5 of 60 seconds, 59.5 are left. The label drops the fraction and reads 0:59,
        // while the bar keeps it.
        EXPECT_EQ(text("Canvas/Oben/timertext"), "0:59");
        EXPECT_EQ(clock.timerSlider->value(), 59.5f);
        // timerd counts the seconds used, not those left. From 58.5 three frames lead to 59.25, so
        // 0.75 seconds remain: the label already reads 0:00 but the clock still runs.
        clock.timerd = budget - 1.5f;
        frames(3, 0.25f);
        EXPECT_EQ(text("Canvas/Oben/timertext"), "0:00");
        EXPECT_FALSE(clock.stoptimer);
    }
}

TEST_F(Drills, AQuickAnswerIsOneAtMostOnePointNineSecondsIn) {
    struct Case {
        float timerd;
        bool quick;
    };
    // The limit itself still counts as quick. nextafter gives the smallest float above 1.9f, which
    // must already be slow.
    const Case cases[] = {{1.9f, true}, {std::nextafter(1.9f, 2.0f), false}, {0.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timerd);
        load(scenes::kAdditionDrill);
        auto& drill = the<game::addieren>();
        auto& clock = the<game::timeradd>();
        clock.timerd = c.timerd;
        press_answer(drill.h);
        // A frame of zero length lets the scene update without adding time to the clock.
        engine.frame(0.0f);
        EXPECT_EQ(clock.superzahl, c.quick ? 1 : 0);
        EXPECT_EQ(drill.z, 1);
        // The two seconds credited for a right answer exceed the time used in each case, so the
        // clock stops at 0 instead of going negative.
        EXPECT_EQ(clock.timerd, 0.0f);
    }
}

TEST_F(Drills, EveryThirdQuickAnswerEarnsThePraiseAndSlowOnesDoNotBreakTheCount) {
    load(scenes::kPowersDrill);
    auto& drill = the<game::addierenl>();
    auto& clock = the<game::timeraddl>();
    // Sets the time used before each press, so credits from earlier answers can't change whether
    // this one is quick.
    const auto answer = [&](float used) {
        clock.timerd = used;
        press_answer(drill.h);
        engine.frame(0.0f);
    };
    answer(1.0f);
    answer(5.0f);  // slow
    answer(1.5f);
    EXPECT_FALSE(shown("Canvas/super"));
    // The quick answers are 1.0, 1.5 and 0.5, so this is the third. Had the slow 5.0 reset the
    // count, it would be the second and no praise would show. The praise sets the count back to 0.
    answer(0.5f);
    EXPECT_TRUE(shown("Canvas/super"));
    EXPECT_EQ(clock.superzahl, 0);
    seconds(1.4f);
    EXPECT_TRUE(shown("Canvas/super"));
    seconds(0.2f);
    EXPECT_FALSE(shown("Canvas/super"));
}

TEST_F(Drills, ACreditGivesTwoSecondsBackButNeverMoreThanTheBudget) {
    load(scenes::kAdditionDrill);
    auto& drill = the<game::addieren>();
    auto& clock = the<game::timeradd>();
    clock.timerd = 10.0f;
    press_answer(drill.h);
    engine.frame(0.0f);
    EXPECT_EQ(clock.timerd, 8.0f);
    EXPECT_TRUE(shown("Canvas/Oben/plusx"));
    EXPECT_EQ(text("Canvas/Oben/plusx/PlusText"), "2 s");
    seconds(0.4f);
    EXPECT_TRUE(shown("Canvas/Oben/plusx"));
    seconds(0.2f);
    EXPECT_FALSE(shown("Canvas/Oben/plusx"));

    // Two seconds back from 0.5 would give -1.5, more time than the budget holds, so timerd is
    // held at 0. The bar and label are read after one further frame and show the full 60 seconds.
    clock.timerd = 0.5f;
    press_answer(drill.h);
    engine.frame(0.0f);
    EXPECT_EQ(clock.timerd, 0.0f);
    engine.frame(0.0f);
    EXPECT_EQ(clock.timerSlider->value(), clock.gameTime);
    EXPECT_EQ(text("Canvas/Oben/timertext"), "1:00");
}

TEST_F(Drills, AfterTheBudgetTheDisplayStandsStillForGoodAndTheDrillGoesOn) {
    load(scenes::kAdditionDrill);
    auto& drill = the<game::addieren>();
    auto& clock = the<game::timeradd>();
    // The first frame brings the clock to 59.875, just inside the budget, and the next to 60.125,
    // past it. The label and bar remembered between the two must be what stays on display.
    clock.timerd = clock.gameTime - 0.25f;
    engine.frame(0.125f);
    const std::string last = text("Canvas/Oben/timertext");
    const float bar = clock.timerSlider->value();
    EXPECT_EQ(last, "0:00");
    engine.frame(0.25f);
    EXPECT_TRUE(clock.stoptimer);
    // Credits bring time back, but the clock has stopped.
    for (int i = 0; i < 5; ++i) {
        press_answer(drill.h);
        engine.frame(1.0f / 64.0f);
    }
    // The credits did lower timerd below the budget, so the display stands still because of
    // stoptimer and not for want of time.
    EXPECT_LT(clock.timerd, clock.gameTime);
    seconds(1.0f);
    EXPECT_TRUE(clock.stoptimer);
    EXPECT_EQ(text("Canvas/Oben/timertext"), last);
    EXPECT_EQ(clock.timerSlider->value(), bar);
    EXPECT_NE(text("Canvas/Aufgabenkarte/aufgabe"), "falsch");
    // The full budget again (the clock's lol) leaves a stopped clock stopped.
    clock.lol();
    engine.frame(1.0f / 64.0f);
    EXPECT_EQ(text("Canvas/Oben/timertext"), last);
}

// --- bad factor ranges ---------------------------------------------------------------------

TEST_F(Drills, AnyStoredFactorRangeKeepsTheDrillGoing) {
    struct Range {
        std::int32_t s1, s2;
    };
    // Covers reversed, single-value, zero and negative ranges and both ends of int. The last range
    // straddles the largest square an int can hold: 46340 * 46340 is 2147395600 and fits, 46341 *
    // 46341 is 2147488281 and doesn't.
    const Range ranges[] = {{10, 2},
                            {5, 5},
                            {0, 0},
                            {-3, 3},
                            {0, 1},
                            {-7, -2},
                            {INT_MAX - 5, INT_MAX},
                            {INT_MIN, INT_MAX},
                            {46340, 46342}};
    for (const Range& r : ranges) {
        SCOPED_TRACE(std::to_string(r.s1) + ".." + std::to_string(r.s2));
        prefs().set_int(game::keys::s1(""), r.s1);
        prefs().set_int(game::keys::s2(""), r.s2);
        // A fixed seed for each range makes a failure repeatable. Negative values wrap to large
        // unsigned ones, which is well defined.
        engine.random().seed(static_cast<std::uint64_t>(r.s1) ^ 77u);
        load(scenes::kMultiplicationDrill);
        auto& drill = the<game::mmsicher>();
        for (int n = 0; n < 30; ++n) {
            ASSERT_GE(drill.h, 1);
            ASSERT_LE(drill.h, 4);
            EXPECT_EQ(answer_text(drill.h), std::to_string(drill.e4));
            // Every third question first gets a wrong press on the neighbouring button, with 4
            // wrapping round to 1. That makes ten wrong answers in 30 questions, and none may end
            // the drill or add to its progress.
            if (n % 3 == 0) press_answer(drill.h == 4 ? 1 : drill.h + 1);
            press_answer(drill.h);
            seconds(0.75f);
        }
        EXPECT_EQ(text("Canvas/Oben/vonx"), "30/10");
    }
}

TEST_F(Drills, AZeroFactorAsksForAMissingFactorOfNought) {
    // Kind 2 with x = 0: "0 * ? = 0" has no single answer, so the missing factor is taken
    // as 0, as the level run takes it.
    prefs().set_int(game::keys::s1(""), 0);
    prefs().set_int(game::keys::s2(""), 5);
    // Here x = 0, y = 4 and z1 = 3. The wrong answers 0 + 3 and 0 - 3 start from the missing
    // factor 0; built on y they would be 7 and 1.
    load(scenes::kMultiplicationDrill, then({2, 0, 4, 3}, kInOrder));
    EXPECT_EQ(text("Canvas/Aufgabenkarte/aufgabe"), "0* ? =0");
    EXPECT_EQ(answer_texts(), (Strings{"3", "-3", "0", "0"}));
    // Kind 3 with x = 0 shows the product 0, which its correct button shows too.
    engine.random().queue(then({3, 0, 4, 3}, kInOrder));
    // Asks a new question directly, with no answer pressed and no reload, and takes the draws just
    // queued.
    the<game::mmsicher>().neu2a();
    EXPECT_EQ(text("Canvas/Aufgabenkarte/aufgabe"), "0");
    EXPECT_EQ(answer_text(4), "0");
}

}  // namespace

namespace {

// Keys 1 to 4 answer in every practice scene as they do in the level run: each key press is
// one answer the scene records.
TEST_F(Drills, AnswerKeysPressTheAnswerButtonsInEveryPracticeScene) {
    for (int index : {scenes::kMultiplicationRun, scenes::kMultiplicationDrill,
                      scenes::kTimesTablesDrill, scenes::kAdditionDrill, scenes::kPowersDrill}) {
        SCOPED_TRACE(index);
        // Entries left from the scene before would spoil the count, so the history is emptied
        // before each load.
        engine.history().clear();
        load(index);
        // Past the multiplication run's start countdown; the drills ask at once.
        seconds(4.0f);
        ASSERT_EQ(engine.history().size(), 0u);
        // The draws are not fixed here, so key 2 may be right or wrong; either way it must leave
        // one entry. The queued key takes effect in the frame that follows.
        engine.input().queue_key(engine::Key::Digit2);
        frames(1);
        EXPECT_EQ(engine.history().size(), 1u);
    }
}

}  // namespace
