#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/history/AnswerHistory.h"
#include "engine/platform/Random.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/scenes/support/PracticeScenes.h"
#include "tests/support/Look.h"

// The practice scenes record every answer they accept in the answer history, as the level
// run does: the question as shown, the chosen button's text and the seconds on the question.

namespace {

using History = PracticeScenes;

// Draws that put the four answers on buttons 1, 2, 3 and 4 in order (the correct one on 4).
const std::vector<std::int32_t> kInOrder = {1, 2, 3, 4};

std::vector<std::int32_t> then(std::vector<std::int32_t> a, const std::vector<std::int32_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct Row {
    std::string question;
    std::string answer;
    bool correct;
    float seconds;
};

// Checks every recorded answer against the expected rows, with the kind and the drill (or
// tier and level) they all share.
void expect_rows(const engine::AnswerHistory& h, const std::vector<Row>& rows, engine::RunKind kind,
                 const std::string& drill, std::int32_t operation, std::int32_t tier = 0,
                 std::int32_t level = 0) {
    ASSERT_EQ(h.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const engine::AnswerHistory::Entry& e = h.entry(i);
        EXPECT_EQ(h.text(e.question), rows[i].question);
        EXPECT_EQ(h.text(e.answer), rows[i].answer);
        EXPECT_EQ(e.correct, rows[i].correct);
        EXPECT_FLOAT_EQ(e.seconds, rows[i].seconds);
        EXPECT_EQ(e.kind, kind);
        EXPECT_EQ(h.text(e.drill), drill);
        EXPECT_EQ(e.mode, operation);
        EXPECT_EQ(e.operation, operation);
        EXPECT_EQ(e.tier, tier);
        EXPECT_EQ(e.level, level);
    }
}

TEST_F(History, EachDrillRecordsAWrongAndARightAnswerWithItsTimes) {
    struct Case {
        int scene;
        const char* drill;
        std::int32_t operation;
        std::vector<std::int32_t> first;  // draws of the first question (answers in order)
        std::vector<std::int32_t> next;   // draws of the question after the right answer
        std::int32_t wrong;               // the wrong button pressed
        Row wrong_row;
        Row right_row;
    };
    const Case cases[] = {
        {scenes::kMultiplicationDrill,
         "mmsicher",
         1,
         {1, 3, 4, 2, 1},
         {2, 5, 6, 1},
         1,
         {"3 * 4 = ?", "14", false, 0.5f},
         {"3 * 4 = ?", "12", true, 1.0f}},
        // The wrong button shows the same number as the correct one.
        {scenes::kTimesTablesDrill,
         "mmultip1",
         1,
         {1, 3, 0, 7},
         {2, 5, 6, 8},
         3,
         {"0 * 7 = ?", "0", false, 0.5f},
         {"0 * 7 = ?", "0", true, 1.0f}},
        // The question label says "falsch" by the right answer; the history keeps the sum.
        {scenes::kAdditionDrill,
         "addieren",
         2,
         {12, 30, 4},
         {99, 99, 6},
         1,
         {"12+30", "46", false, 0.5f},
         {"12+30", "42", true, 1.0f}},
        {scenes::kPowersDrill,
         "addierenl",
         5,
         {7, 3, 5},
         {1, 2},
         3,
         {"5³", "120", false, 0.5f},
         {"5³", "125", true, 1.0f}},
        {scenes::kPowersDrill,
         "addierenl",
         5,
         {9, 2},
         {1, 2},
         2,
         {"9²", "90", false, 0.5f},
         {"9²", "81", true, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drill);
        engine.history().clear();
        // The multiplication drill leaves the next question's draws queued in its pause.
        engine.random().clear_queue();
        prefs().set_int(game::keys::s1(""), 2);
        prefs().set_int(game::keys::s2(""), 10);
        load(c.scene, then(c.first, kInOrder));
        frames(32);
        press_answer(c.wrong);
        frames(64);
        engine.random().queue(then(c.next, kInOrder));
        press_answer(4);
        expect_rows(engine.history(), {c.wrong_row, c.right_row}, engine::RunKind::Drill, c.drill,
                    c.operation);
    }
}

TEST_F(History, TheMultiplicationDrillLeavesOutPressesDuringItsPause) {
    prefs().set_int(game::keys::s1(""), 2);
    prefs().set_int(game::keys::s2(""), 10);
    load(scenes::kMultiplicationDrill, then({1, 3, 4, 2, 1}, kInOrder));
    frames(16);
    press_answer(4);
    // The question is answered; a press during the pause still costs a heart but is no answer.
    frames(8);
    press_answer(1);
    EXPECT_EQ(heart(1), 2);
    engine.random().queue(then({2, 5, 6, 1}, kInOrder));
    // The 0.7 s pause ends in its 45th frame, with the next question.
    frames(37);
    ASSERT_EQ(text("Canvas/Aufgabenkarte/aufgabe"), "5* ? =30");
    frames(48);
    press_answer(2);
    // The pause is not counted in the next question's time.
    expect_rows(engine.history(),
                {{"3 * 4 = ?", "12", true, 0.25f}, {"5* ? =30", "5", false, 0.75f}},
                engine::RunKind::Drill, "mmsicher", 1);
}

class RunHistory : public PracticeScenes {
  protected:
    // Tier level 5 of the middle tier (global level 40).
    void start() {
        prefs().set_int(game::keys::levellos(""), 5);
        prefs().set_int(game::keys::splevel(""), 40);
        prefs().set_int(game::keys::s1(""), 2);
        prefs().set_int(game::keys::s2(""), 10);
        load(scenes::kMultiplicationRun);
        run = &named("addierenmm");
    }
    void countdown(const std::vector<std::int32_t>& draws) {
        for (int i = 0; i < 400 && field("fragezeichen") != 2; ++i) engine.frame(0.25f);
        ASSERT_EQ(field("fragezeichen"), 2);
        engine.random().queue(draws);
        frames(1);
        ASSERT_EQ(field("o"), 2);
    }
    std::int32_t field(const char* name) { return look::get_int(*run, name); }
    // The controller's own answer calls (the console's "call addierenmm.eins").
    void call_eins_and_vier() {
        ASSERT_TRUE(look::call(*run, "eins"));
        ASSERT_TRUE(look::call(*run, "vier"));
    }
    void expect(const std::vector<Row>& rows) {
        expect_rows(engine.history(), rows, engine::RunKind::Level, "", 1, 1, 5);
    }

    engine::Component* run = nullptr;
};

TEST_F(RunHistory, RecordsTheRunsAnswersButNotPressesDuringThePauseOrAfterTheEnd) {
    start();
    // Presses before the first question are no answers.
    press_answer(1);
    countdown({1, 3, 4, 5, 1, 1, 2, 3, 4});
    ASSERT_EQ(engine.history().size(), 0u);
    frames(32);
    press_answer(2);
    frames(64);
    press_answer(4);
    press_answer(1);  // during the pause
    engine.random().queue({3, 3, 4, 1, 1, 1, 2, 3, 4});
    // The 0.7 s pause ends in its 45th frame, with the next question.
    frames(45);
    ASSERT_EQ(text("Canvas/Aufgabenkarte/aufgabe"), "12 = ?");
    frames(16);
    press_answer(1);
    press_answer(2);  // the third wrong answer loses the run
    ASSERT_TRUE(shown("Canvas/lose"));
    // Only the controller's own calls reach it behind the result panel.
    call_eins_and_vier();
    expect({{"3 * 4 = ?", "2", false, 0.5f},
            {"3 * 4 = ?", "12", true, 1.0f},
            {"12 = ?", "8*6", false, 0.25f},
            {"12 = ?", "2*4", false, 0.0f}});
}

TEST_F(RunHistory, AWonRunRecordsItsTenAnswersAndNothingBehindTheWonPanel) {
    start();
    countdown({1, 3, 4, 5, 1, 1, 2, 3, 4});
    for (int i = 0; i < 10; ++i) {
        for (int f = 0; f < 200 && field("o") != 2; ++f) frames(1);
        press_answer(field("h"));
    }
    seconds(1.0f);
    ASSERT_NE(field("jjj"), 0);
    call_eins_and_vier();
    ASSERT_EQ(engine.history().size(), 10u);
    for (std::size_t i = 0; i < 10; ++i) EXPECT_TRUE(engine.history().entry(i).correct) << i;
}

}  // namespace
