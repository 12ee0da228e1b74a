/*
 * Plays the multiplication run from the stored level keys to what a won or lost run leaves on the
 * screen and in the store. start() stores the keys, loads the scene and finds its controller and
 * timer; countdown() must come next before answers count. Questions are either left to chance or
 * fixed by queueing random draws just before they are made. Results are read from the controller's
 * fields, the labels and the preferences, mostly after a few more frames, since scoring and panels
 * take time.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/platform/Random.h"
#include "game/menus/schloss.h"
#include "game/practice/uebung.h"
#include "game/run/addierenmm.h"
#include "game/run/slider.h"
#include "game/run/timer.h"
#include "tests/scenes/support/PracticeScenes.h"

namespace {

using Strings = std::vector<std::string>;

// Keeps pointers to the controller and the timer of the loaded scene. They do not follow a later
// load, so start() or bind() has to renew them.
class MultiplicationRun : public PracticeScenes {
  protected:
    /// Stores a multiplication level's selection keys and starts the run.
    void start(std::int32_t tier_level = 1, std::int32_t s1 = 2, std::int32_t s2 = 10) {
        // The level is written to both keys, so the run gets the same number whichever of them it
        // reads.
        prefs().set_int(game::keys::levellos(""), tier_level);
        prefs().set_int(game::keys::splevel(""), tier_level);
        prefs().set_int(game::keys::s1(""), s1);
        prefs().set_int(game::keys::s2(""), s2);
        load(scenes::kMultiplicationRun);
        bind();
    }
    // Separate from start() for tests that reach the scene by pressing a tile, where no keys may
    // be overwritten.
    void bind() {
        run = &the<game::addierenmm>();
        clock = &the<game::timer>();
    }
    /// Runs the start countdown; the next frame makes the first question from draws.
    void countdown(const std::vector<std::int32_t>& draws = {}) {
        // Big steps pass the countdown quickly. The limit of 400 frames, or 100 s of play, makes a
        // countdown that does not end fail the assertion below instead of hanging the test.
        for (int i = 0; i < 400 && run->fragezeichen != 2; ++i) engine.frame(0.25f);
        ASSERT_EQ(run->fragezeichen, 2);
        // Queued after the countdown, so that none of its frames can use up the draws meant for
        // the question.
        if (!draws.empty()) engine.random().queue(draws);
        engine.frame(1.0f / 64.0f);
        ASSERT_EQ(run->o, 2);
    }
    void wait_for_question() {
        // Allows 200 frames of 1/64 s, a little over 3 s, for the pause between two questions.
        for (int i = 0; i < 200 && run->o != 2; ++i) engine.frame(1.0f / 64.0f);
        ASSERT_EQ(run->o, 2);
    }
    // Gives ten right answers, with a frame after each because the point is counted there and not
    // in the press. The extra second lets the run reach its won state. A failed ASSERT in a helper
    // leaves the helper alone, and the calling test goes on.
    void win() {
        for (int i = 0; i < 10; ++i) {
            wait_for_question();
            press_answer(run->h);
            engine.frame(1.0f / 64.0f);
        }
        seconds(1.0f);
        ASSERT_NE(run->jjj, 0);
    }
    // Picks button 2 when the right one is 1, and button 1 otherwise, so the press is wrong
    // whatever the question.
    void wrong() { press_answer(run->h == 1 ? 2 : 1); }

    game::addierenmm* run = nullptr;
    game::timer* clock = nullptr;
};

TEST_F(MultiplicationRun, TheRunTimerAndTheExperienceBarServeThisController) {
    start();
    engine::Fields f;
    run->declare(f);
    // Goes through the declared fields instead of naming them, so a reference added later is
    // checked too. One that the scene leaves unbound is reported by its field name.
    for (const engine::FieldInfo& info : f.fields()) {
        const bool reference = info.kind == engine::FieldKind::ObjectRef ||
                               info.kind == engine::FieldKind::LabelRef ||
                               info.kind == engine::FieldKind::ComponentRef;
        if (reference) {
            EXPECT_NE(info.referenced_object(), nullptr) << info.name;
        }
    }
    EXPECT_EQ(clock->multi, run);
    EXPECT_EQ(the<game::slider>().mm, run);
    EXPECT_EQ(the<game::slider>().timer, clock);
    EXPECT_EQ(clock->gameTime, 60.0f);
}

TEST_F(MultiplicationRun, QuestionMarksShowAndPressesAreIgnoredUntilTheCountdownEnds) {
    start(7);
    EXPECT_EQ(text("Canvas/Oben/LevelBadge/leveltext"), "7");
    // At level 7 a right answer is worth 100 + 7 = 107 points, and a wrong one costs three times
    // that, 321.
    EXPECT_EQ(run->richtigpunkte, 107);
    EXPECT_EQ(run->falschpunkte, 321);
    seconds(2.0f);
    EXPECT_EQ(text("Canvas/fragezeichenobj/f2"), "?");
    EXPECT_EQ(answer_text(2), "");
    press_answer(1);
    press_answer(2);
    EXPECT_EQ(run->herz, 0);
    EXPECT_EQ(run->z, 0);
    countdown();
    EXPECT_FALSE(shown("Canvas/fragezeichenobj"));
    EXPECT_EQ(text("Canvas/Oben/vonx"), "0/10");
}

TEST_F(MultiplicationRun, EachKindOfQuestionWithItsAnswers) {
    struct Case {
        std::vector<std::int32_t> draws;  // kind, x, y, the kind's draws, then the buttons
        const char* question;
        Strings answers;
    };
    // The numbers can be followed from the draws. In the first two rows the product 12 and the
    // draw 5 fit 17, and the next draw, 1 or 2, fits 12 - 10 = 2 or 12 + 10 = 22. In the third row
    // the answer 4 and the draw 5 fit 4 + 5, 4 - 5 and 4 * 5. The closing draws 1, 2, 3, 4 leave
    // the right answer on button 4.
    const Case cases[] = {
        {{1, 3, 4, 5, 1, 1, 2, 3, 4}, "3 * 4 = ?", {"17", "2", "15", "12"}},
        {{1, 3, 4, 5, 2, 1, 2, 3, 4}, "3 * 4 = ?", {"17", "22", "15", "12"}},
        {{2, 3, 4, 5, 1, 2, 3, 4}, "3* ? =12", {"9", "-1", "20", "4"}},
        // Factor pairs: dd = 1 renews ee as y + 10 and takes x - 1 for the second pair.
        {{3, 3, 4, 1, 1, 1, 2, 3, 4}, "12 = ?", {"8*6", "2*4", "2*14", "3*4"}},
        // dd = 2 keeps ee (0 at the start of a run).
        {{3, 3, 4, 2, 2, 1, 2, 3, 4}, "12 = ?", {"8*6", "4*6", "2*0", "3*4"}},
        // A factor of 0: the first pair becomes 2y + 1 and 2x, the third pair's q is raised.
        {{3, 0, 5, 2, 1, 1, 2, 3, 4}, "0 = ?", {"11*0", "1*5", "2*0", "0*5"}},
        // The second pair would make the product: its first number is raised.
        {{3, 2, 2, 1, 2, 1, 2, 3, 4}, "4 = ?", {"4*4", "2*4", "1*12", "2*2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        // The range starts at 0 so that the row with a factor of 0 is possible. The fresh load
        // also begins a new run for each row.
        start(1, 0, 10);
        countdown(c.draws);
        EXPECT_EQ(text("Canvas/Aufgabenkarte/aufgabe"), c.question);
        EXPECT_EQ(answer_texts(), c.answers);
        EXPECT_EQ(run->h, 4);
    }
}

TEST_F(MultiplicationRun, FactorPairsKeepTheirThirdNumberFromAnEarlierQuestion) {
    start(1, 2, 10);
    countdown({3, 5, 6, 1, 1, 1, 2, 3, 4});
    // The second factor 6 gives 6 + 10 = 16. The next question draws 2 in fourth place, which
    // keeps the 16, so its third answer must read "2*16" and not "2*14".
    EXPECT_EQ(run->ee, 16);
    press_answer(4);
    // Queued during the pause after the right answer, before the next question makes its draws.
    engine.random().queue({3, 3, 4, 2, 1, 1, 2, 3, 4});
    seconds(0.75f);
    EXPECT_EQ(text("Canvas/Aufgabenkarte/aufgabe"), "12 = ?");
    EXPECT_EQ(answer_text(3), "2*16");
}

TEST_F(MultiplicationRun, ACorrectAnswerScoresThroughTheTimerAndTheNextComesAfterAPause) {
    start(1);
    countdown({1, 3, 4, 5, 1, 1, 2, 3, 4});
    press_answer(4);
    EXPECT_TRUE(right_mark(4));
    EXPECT_EQ(run->o, 1);
    // A second press during the pause is ignored.
    press_answer(1);
    EXPECT_EQ(run->herz, 0);
    // The press alone marks the button. Points, count and time bonus arrive with the next frame,
    // through the timer.
    engine.frame(1.0f / 64.0f);
    EXPECT_EQ(run->z, 1);
    EXPECT_EQ(run->punkte, 101.0f);
    EXPECT_GT(clock->bonus, 0.0f);
    // Half a second later the old count still shows, and after another quarter the new one does,
    // so the pause must end between these two points.
    seconds(0.5f);
    EXPECT_EQ(text("Canvas/Oben/vonx"), "0/10");
    seconds(0.25f);
    EXPECT_EQ(text("Canvas/Oben/vonx"), "1/10");
    EXPECT_FALSE(right_mark(4));
}

TEST_F(MultiplicationRun, TheThirdWrongAnswerLosesAndTheScoreNeverFallsBelowNought) {
    start(1);
    countdown();
    // At level 1 a wrong answer costs 3 * 101 = 303. So 500 falls to 197, and the second mistake
    // would reach -106 but has to stop at 0.
    run->punkte = 500.0f;
    wrong();
    EXPECT_EQ(text("Canvas/titel"), "falsch");
    EXPECT_EQ(run->punkte, 197.0f);
    EXPECT_EQ(heart(1), 2);
    wrong();
    EXPECT_EQ(run->punkte, 0.0f);
    EXPECT_EQ(heart(2), 2);
    EXPECT_FALSE(shown("Canvas/lose"));
    wrong();
    EXPECT_TRUE(shown("Canvas/lose"));
    EXPECT_EQ(heart(3), 2);
    EXPECT_FALSE(shown("Canvas/Antworten"));
    // Later wrong answers (only the controller's own buttons reach it now) keep it at 0.
    run->falsch();
    EXPECT_EQ(run->punkte, 0.0f);
    EXPECT_EQ(run->herz, 4);
    seconds(4.5f);
    EXPECT_EQ(the<game::slider>().z, 3);
    // A lost run books nothing of the level.
    EXPECT_FALSE(prefs().has(game::keys::star(1, "")));
    EXPECT_FALSE(prefs().has(game::keys::completion(1, "")));
    EXPECT_FALSE(prefs().has(game::keys::tier_counter(1, "")));
}

TEST_F(MultiplicationRun, TheTimeRunningOutLosesTheRun) {
    start(1);
    countdown();
    // One second more than the 60 s of the run, without an answer that could add time.
    seconds(61.0f, 0.25f);
    EXPECT_TRUE(clock->stoptimer);
    EXPECT_TRUE(shown("Canvas/lose"));
    EXPECT_NE(run->kkk, 0);
    // The loss runs once: after its sequence nothing falls or logs any more.
    seconds(6.0f, 0.25f);
    const float rrr = run->rrr;
    // Empties the log, so the check below sees just the lines written after the loss is over.
    engine.log().take_lines();
    seconds(10.0f, 0.25f);
    EXPECT_EQ(run->rrr, rrr);
    EXPECT_EQ(run->kkk, 1);
    EXPECT_TRUE(engine.log().take_lines().empty());
    EXPECT_TRUE(shown("Canvas/lose"));
}

TEST_F(MultiplicationRun, AWrongAnswerOnACounterAtItsLimitWraps) {
    start(1);
    countdown();
    // One more than the largest value must come out as the smallest, and the mistake must still
    // cost a heart.
    run->eee = INT32_MAX;
    wrong();
    EXPECT_EQ(run->eee, INT32_MIN);
    EXPECT_EQ(run->herz, 1);
}

TEST_F(MultiplicationRun, StarsFollowTheScoreAndAReplayStoresFewer) {
    // Level 1: the point base K is 101.
    struct Case {
        float points;
        std::int32_t stars;
    };
    // With the base 101, two stars start at 7.5 * 101 = 757.5 and three at 11 * 101 = 1111, so
    // 756.5 still gives one. The first star starts at 50 points.
    const Case cases[] = {{49.9f, 0},          {50.0f, 1},
                          {7.5f * 101.0f, 2},  {7.5f * 101.0f - 1.0f, 1},
                          {11.0f * 101.0f, 3}, {0.0f, 0}};
    // Stored before the first case, which earns no star: the 3 must be replaced by 0, so the
    // latest result counts and not the best.
    prefs().set_int(game::keys::star(1, ""), 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        start(1);
        countdown();
        run->punkte = c.points;
        run->nextlev();
        engine.frame(1.0f / 64.0f);
        // The run's final count is stored at once, while the stars still pop in.
        EXPECT_EQ(prefs().get_int(game::keys::star(1, "")), c.stars);
        seconds(1.5f);
        EXPECT_EQ(run->leer, c.stars);
        EXPECT_EQ(run->st, 1);
        EXPECT_EQ(prefs().get_int(game::keys::star(1, "")), c.stars);
        for (int k = 1; k <= 3; ++k) {
            // Earned stars fill from the left: with two stars, st1, st2 and leer3 show and the
            // other three stay hidden.
            EXPECT_EQ(shown("Canvas/geschafft/st" + std::to_string(k)), k <= c.stars) << k;
            EXPECT_EQ(shown("Canvas/geschafft/leer" + std::to_string(k)), k > c.stars) << k;
        }
        // Winning marks the level as completed even when the score earns no star.
        EXPECT_EQ(prefs().get_int(game::keys::completion(1, "")), 1);
    }
}

TEST_F(MultiplicationRun, TheTierCounterGrowsOnEveryWonRunInTheLevelsTier) {
    struct Case {
        std::int32_t level2;
        const char* key;
    };
    // The levels lie on both sides of the tier borders: 35 ends the first tier, 36 and 70 bound
    // the second, and 71 begins the third.
    for (const Case& c :
         {Case{35, "einfach"}, Case{36, "mittel"}, Case{70, "mittel"}, Case{71, "schwer"}}) {
        SCOPED_TRACE(c.level2);
        start(c.level2);
        countdown();
        // Two cases raise the same counter, so growth is measured against the value before the
        // win, not against a fixed number.
        const std::int32_t before = prefs().get_int(c.key);
        run->nextlev();
        EXPECT_EQ(prefs().get_int(c.key), before + 1);
    }
}

TEST_F(MultiplicationRun, AWonRunFromAFreshStoreOpensTheNextLevelOnTheMap) {
    // A fresh store: the practice screen picks level 1 of the easy tier.
    load(scenes::kPractice);
    EXPECT_EQ(text("Canvas/Tiles/Mal-Sterne/LevelBadge/leveltext"), "1");
    press("Canvas/Tiles/Mal-Sterne");
    frames(1);
    ASSERT_EQ(active(), scenes::kMultiplicationRun);
    // The scene was opened by the tile and not by start(), so the pointers have to be set here.
    bind();
    EXPECT_EQ(run->level2, 1);
    EXPECT_EQ(run->s1, 1);
    EXPECT_EQ(run->s2, 4);
    countdown();
    win();
    // The win's writes wait for the experience, then reach the store's file together.
    EXPECT_TRUE(prefs().held());
    EXPECT_EQ(text("Canvas/Oben/vonx"), "10/10");
    EXPECT_TRUE(shown("Canvas/geschafft"));
    // The question after the win is there, behind the panel.
    EXPECT_EQ(run->vonxzahl, 10);
    EXPECT_NE(answer_text(run->h), "");
    seconds(2.0f);
    EXPECT_EQ(prefs().get_int("einfach"), 1);
    EXPECT_EQ(prefs().get_int(game::keys::completion(1, "")), 1);
    EXPECT_GE(prefs().get_int(game::keys::star(1, "")), 1);
    // The clock stands still behind the won panel.
    const float used = clock->timerd;
    // Longer than the 60 s a run has, so a clock still running behind the panel would lose the run
    // that was just won.
    seconds(70.0f, 0.25f);
    EXPECT_EQ(clock->timerd, used);
    EXPECT_GT(prefs().get_int(game::keys::xp0), 0);
    EXPECT_FALSE(prefs().held());
    EXPECT_FALSE(shown("Canvas/lose"));

    // The map shows the stars and one more open level.
    prefs().set_int(game::keys::modus, 1);
    load(scenes::kLevelMapPhone);
    // Stays false if no matching level 4 is found, so a map without that level fails as well.
    bool level4_open = false;
    for (game::schloss* s : scene().all<game::schloss>()) {
        if (s->schwierigkeit.empty() || s->schwierigkeit == "e") {
            if (s->level == 4) level4_open = !s->locked();
            if (s->level == 1) {
                EXPECT_GE(s->anzahl, 1);
            }
        }
    }
    EXPECT_TRUE(level4_open);
    // And practice moves on to the next level.
    load(scenes::kPractice);
    EXPECT_EQ(text("Canvas/Tiles/Mal-Sterne/LevelBadge/leveltext"), "2");
}

TEST_F(MultiplicationRun, AnyStoredFactorRangePlaysAWholeRun) {
    struct Range {
        std::int32_t s1, s2;
    };
    // Covers a reversed range, a single number, nothing but 0, negative numbers, and factors whose
    // products do not fit into 32 bits.
    for (const Range& r : {Range{10, 2}, Range{5, 5}, Range{0, 0}, Range{-3, 3}, Range{-9, -1},
                           Range{INT_MAX - 3, INT_MAX}, Range{INT_MIN, INT_MAX}}) {
        SCOPED_TRACE(std::to_string(r.s1) + ".." + std::to_string(r.s2));
        // The conversion to an unsigned type may wrap, which is well defined: an upper end of -1
        // gives the seed 10.
        engine.random().seed(static_cast<std::uint64_t>(r.s2) + 11u);
        start(3, r.s1, r.s2);
        countdown();
        for (int i = 0; i < 10; ++i) {
            wait_for_question();
            // For such ranges the text itself is not fixed. It is enough that the right button has
            // one and that ten answers win.
            EXPECT_NE(answer_text(run->h), "");
            press_answer(run->h);
            engine.frame(1.0f / 64.0f);
        }
        seconds(1.0f);
        EXPECT_TRUE(shown("Canvas/geschafft"));
    }
}

TEST_F(MultiplicationRun, TheChoicesLeadToTheMenuAgainAndBackToPractice) {
    struct Case {
        const char* path;
        int scene;
    };
    const Case cases[] = {{"Canvas/Oben/Zurueck", scenes::kPractice},
                          {"Canvas/geschafft/LinksSlot/m1", scenes::kMainMenu},
                          {"Canvas/geschafft/RechtsSlot/m3", scenes::kMultiplicationRun},
                          {"Canvas/geschafft/m5", scenes::kPractice},
                          {"Canvas/lose/LinksSlot/m1", scenes::kMainMenu},
                          {"Canvas/lose/RechtsSlot/m3", scenes::kMultiplicationRun},
                          {"Canvas/lose/m5", scenes::kPractice}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        start(1);
        const std::string path = c.path;
        // Opens the result panel directly instead of playing a run to its end. The back button of
        // the first case needs no panel.
        if (path.find("geschafft") != std::string::npos) run->nextlev();
        if (path.find("lose") != std::string::npos) run->verloren();
        press(path);
        frames(1);
        EXPECT_EQ(active(), c.scene);
        if (c.scene == scenes::kMultiplicationRun) {
            // Starting again leads to the same scene index, so the index alone cannot show that
            // anything happened. The controller is looked up afresh, and its count of -1 shows
            // that a new run has begun.
            EXPECT_EQ(the<game::addierenmm>().vonxzahl, -1);
        }
    }
}

}  // namespace
