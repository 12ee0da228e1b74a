#include <gtest/gtest.h>

#include <string>

#include "engine/history/AnswerHistory.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/facts/FactSet.h"
#include "tests/scenes/support/PracticeScenes.h"
#include "tests/support/Look.h"

// "My tricky facts" as a child plays it: the scheduler's facts on the four buttons, every
// answer in the history, a missed fact again a few questions later, and the end of the
// session with what turned fluent today.

namespace {

class Tricky : public PracticeScenes {
  protected:
    std::string question_now() { return text("Canvas/Aufgabenkarte/aufgabe"); }
};

engine::DateTime evening(int day) {
    return *engine::DateTime::from_fields(2027, 1, day, 18, 0, 0, 0, 60);
}

engine::Answer times_answer(const std::string& question, bool right, float seconds) {
    return {.mode = 1,
            .operation = 1,
            .kind = engine::RunKind::Drill,
            .drill = "mmsicher",
            .question = question,
            .answer = "?",
            .correct = right,
            .seconds = seconds};
}

TEST_F(Tricky, ASessionAsksRecordsBringsAMissBackAndEndsWithWhatTurnedFluent) {
    // A child of 9 practising × 7, who answered 7 × 8 quickly yesterday.
    game::fluency::FactSet sevens;
    sevens.set(game::fluency::FactSet::kTimes + 6, true);
    prefs().set_string(game::fluency::FactSet::kKey, sevens.code());
    prefs().set_int(game::keys::spalter, 12);
    engine.clock().set(evening(4));
    engine.history().record_at(evening(3), times_answer("7 × 8 = ?", true, 1.5f));
    load(scenes::kTrickyFacts);
    frames(2);
    engine::Component& drill = named("TrickyFacts");
    auto right = [&drill] { return look::get_int(drill, "h"); };
    auto done = [&drill] { return look::get_bool(drill, "done"); };
    EXPECT_EQ(text("Canvas/Oben/vonx"), "1/40");
    EXPECT_FALSE(shown("Canvas/Geschafft"));

    // The first question answered wrong: cross, "try again", the question stays.
    const std::string first = question_now();
    const std::int32_t wrong = right() == 1 ? 2 : 1;
    seconds(2.0f);
    press_answer(wrong);
    EXPECT_TRUE(wrong_mark(wrong));
    EXPECT_TRUE(shown("Canvas/Nochmal"));
    EXPECT_EQ(question_now(), first);
    press_answer(right());
    EXPECT_TRUE(right_mark(right()));
    // While the tick shows, presses answer nothing.
    const std::size_t recorded = engine.history().size();
    press_answer(right());
    EXPECT_EQ(engine.history().size(), recorded);

    std::vector<std::string> asked = {first};
    int guard = 0;
    while (!done() && ++guard < 200) {
        seconds(0.75f);
        if (done()) break;
        asked.push_back(question_now());
        press_answer(right());
    }
    ASSERT_TRUE(done());
    ASSERT_EQ(asked.size(), 40u);
    // The missed fact came back after three others.
    EXPECT_EQ(asked[4], first);

    // Every answer is in the history, under the fact's operation and as it was shown.
    const engine::AnswerHistory& h = engine.history();
    ASSERT_EQ(h.size(), 1u + 41u);
    EXPECT_EQ(h.text(h.entry(1).question), first);
    EXPECT_FALSE(h.entry(1).correct);
    EXPECT_FLOAT_EQ(h.entry(1).seconds, 2.0f + 2.0f / 64.0f);  // from the two first frames on
    EXPECT_EQ(h.text(h.entry(1).drill), "TrickyFacts");
    EXPECT_EQ(h.entry(1).operation, 1);
    for (std::size_t i = 1; i < h.size(); ++i) {
        EXPECT_NE(h.text(h.entry(i).question).find(" × "), std::string::npos);
        EXPECT_NE(h.text(h.entry(i).question).find('7'), std::string::npos);
    }

    // The end: the cards go, the panel says what turned fluent (7 × 8, quick on two days).
    EXPECT_TRUE(shown("Canvas/Geschafft"));
    EXPECT_FALSE(shown("Canvas/Antworten"));
    EXPECT_FALSE(shown("Canvas/Aufgabenkarte"));
    EXPECT_NE(text("Canvas/Geschafft/Fluent").find("7 × 8"), std::string::npos);
    EXPECT_FALSE(shown("Canvas/Geschafft/Growing"));
    press("Canvas/Geschafft/Back");
    frames(1);
    EXPECT_EQ(active(), scenes::kPractice);
}

TEST_F(Tricky, WithoutAUsableSetTheAgeChoosesAndTheEndCanComeEarly) {
    struct Case {
        const char* code;
        std::int32_t stored_age;
        const char* sign;
    };
    const Case cases[] = {
        {"", 9, " + "},                 // 6 years: the + tables
        {"NOT-A-CODE", 12, " × "},      // a mistyped code: the × tables at 9
        {"0000-0000-0000", 12, " × "},  // a code that does not check
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        prefs().set_string(game::fluency::FactSet::kKey, c.code);
        prefs().set_int(game::keys::spalter, c.stored_age);
        load(scenes::kTrickyFacts);
        frames(2);
        EXPECT_NE(question_now().find(c.sign), std::string::npos) << question_now();
        // Ending at once: nothing turned fluent, and the panel says the facts are growing.
        ASSERT_TRUE(look::call(named("TrickyFacts"), "ende"));
        frames(1);
        EXPECT_TRUE(shown("Canvas/Geschafft/Growing"));
        EXPECT_FALSE(shown("Canvas/Geschafft/Fluent"));
    }
}

}  // namespace
