// The level-run controller on the real level-run scene: its wiring, whole runs, and runs
// started from odd stored values.
#include <climits>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/platform/Random.h"
#include "engine/ui/Label.h"
#include "tests/scenes/support/LevelRunFixture.h"

namespace {

class MmultipScene : public LevelRunFixture {};

TEST_F(MmultipScene, FirstQuestionFromQueuedDrawsReachesTheButtons) {
    select(4, 12, 0, 1, 100);
    prefs().set_int(game::keys::sschw(""), 0);
    start();
    EXPECT_EQ(multi->zeichentext->text(), "? - ?");
    EXPECT_EQ(multi->leveltext->text(), "12");
    frames(12, 0.25f);
    ASSERT_EQ(multi->fragezeichen, 2);
    // Subtraction plain x = 3, y = 8: the correct 3 goes to button 2.
    engine.random().queue({1, 3, 8, 2, 2, 1, 3, 1, 4, 2});
    engine.frame(0.25f);
    EXPECT_EQ(engine.random().queued(), 0u);
    EXPECT_EQ(engine.random().take_error(), std::nullopt);
    EXPECT_EQ(multi->aufgabe->text(), "11 - 8 = ?");
    EXPECT_EQ(multi->vonx->text(), "0/10");
    EXPECT_EQ(multi->t1->text(), "1");
    EXPECT_EQ(multi->t2->text(), "3");
    EXPECT_EQ(multi->t3->text(), "4");
    EXPECT_EQ(multi->t4->text(), "12");
    EXPECT_FALSE(multi->fragezeichenobj->active_in_hierarchy());

    press_answer(2);
    EXPECT_TRUE(multi->r2->active_in_hierarchy());
    engine.frame(0.25f);
    EXPECT_FLOAT_EQ(multi->punkte, 112.0f);  // scored by the timer
}

TEST_F(MmultipScene, AWholeWonRunIsBookedOnce) {
    select(3, 2, 1);  // "mittel" level 2: global 37, point base 137
    start();
    run_countdown();
    win_quickly(1.0f / 60.0f);
    frames(60 * 90, 1.0f / 60.0f);  // long past the budget: a won run stays won
    EXPECT_EQ(multi->kkk, 0);
    EXPECT_FALSE(multi->lose->active_in_hierarchy());
    EXPECT_TRUE(multi->geschafft->active_in_hierarchy());
    EXPECT_EQ(multi->leer, 3);
    EXPECT_EQ(prefs().get_int("mitteldivi"), 1);
    EXPECT_EQ(prefs().get_int("-963divi"), 3);
    EXPECT_EQ(prefs().get_int("sternedivi"), 3);
    EXPECT_EQ(prefs().get_int("37divi"), 37);
}

TEST_F(MmultipScene, TheThirdWrongAnswerLosesWhicheverQuestionsTheyBelongTo) {
    select(1, 5, 0);
    start();
    run_countdown();
    answer_wrong();
    answer_right();
    wait_for_question(0.25f);
    answer_wrong();
    EXPECT_FALSE(multi->lose->active_in_hierarchy());
    answer_wrong();
    EXPECT_TRUE(multi->lose->active_in_hierarchy());
    EXPECT_EQ(multi->ah3->integer("los"), 2);
    EXPECT_EQ(multi->uuu, 2);
    EXPECT_FLOAT_EQ(multi->punkte, 0.0f);
}

TEST_F(MmultipScene, ARunWhoseTimeRanOutIsLostOnceAndThenStaysStill) {
    select(1, 5, 0);
    start();
    run_countdown();
    frames(64 * 62, 1.0f / 64.0f);
    ASSERT_TRUE(clock->stoptimer);
    EXPECT_TRUE(multi->lose->active_in_hierarchy());
    // The lost sequence has run to its end: the panel stays as it is from here on.
    frames(64 * 6, 1.0f / 64.0f);
    const float rrr = multi->rrr;
    const std::int32_t kkk = multi->kkk;
    engine.log().take_lines();
    frames(64 * 10, 1.0f / 64.0f);
    EXPECT_EQ(multi->rrr, rrr);
    EXPECT_EQ(multi->kkk, kkk);
    EXPECT_EQ(kkk, 1);
    EXPECT_TRUE(engine.log().take_lines().empty());
    EXPECT_TRUE(multi->lose->active_in_hierarchy());
    EXPECT_EQ(clock->timertext->text(), "0:00");
}

TEST_F(MmultipScene, AWrongAnswerOnACounterAtItsLimitWraps) {
    select(1, 5, 0);
    start();
    run_countdown();
    multi->eee = INT32_MAX;
    answer_wrong();
    EXPECT_EQ(multi->eee, INT32_MIN);
    EXPECT_EQ(multi->herz, 1);
}

// Stored values no level map writes: the run plays as the rules say, never crashes and
// writes no key outside its own bookkeeping.
TEST_F(MmultipScene, OddStoredValuesStartRunsThatPlayToTheEnd) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, std::int32_t>> keys;
        bool books;  // a mode of the catalogue: the win is booked
    };
    const std::vector<Case> cases = {
        {"nothing stored", {}, false},
        {"mode outside the catalogue", {{"modus", 9}, {"s19", 3}}, false},
        {"division with bounds 0", {{"modus", 3}, {"s1divi", 0}, {"s2divi", 0}}, true},
        {"multiplication over the whole range",
         {{"modus", 1}, {"s1", INT_MIN}, {"s2", INT_MAX}, {"splevel", INT_MAX}},
         true},
        {"squares with a huge upper bound",
         {{"modus", 5}, {"s2pot", INT_MAX}, {"sschw", INT_MIN}},
         true},
        {"subtraction with reversed bounds", {{"modus", 4}, {"s1sub", 50}, {"s2sub", 10}}, true},
        {"mixed with negative bounds", {{"modus", 2107}, {"s1gem", -5}, {"s2gem", -10}}, true},
        {"addition with a negative level", {{"modus", 2}, {"spleveladd", -500}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last case's run ends first (booking its win) and the store starts afresh.
        engine.scenes().unload();
        prefs().clear();
        prefs().set_int("sentinel", 77);
        for (const auto& [k, v] : c.keys) prefs().set_int(k, v);
        const auto before = dump();
        start();
        run_countdown();
        win_quickly(1.0f / 60.0f);
        frames(60 * 2, 1.0f / 60.0f);
        EXPECT_EQ(multi->st, 1);
        EXPECT_EQ(prefs().get_int("sentinel"), 77);
        if (!c.books) {
            // The experience bar has not finished yet, so nothing at all was written.
            EXPECT_EQ(dump(), before);
        } else {
            EXPECT_NE(dump(), before);
        }
    }
}

}  // namespace
