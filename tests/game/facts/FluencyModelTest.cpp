#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/history/AnswerHistory.h"
#include "game/facts/FluencyModel.h"

namespace {

using engine::Answer;
using engine::DateTime;
using engine::TimeSpan;
using namespace game::fluency;

DateTime day(int d, int minute = 0) {
    return *DateTime::from_fields(2026, 11, d, 17, minute, 0, 0, 60);
}

Answer times(const std::string& question, bool correct, float seconds) {
    return {.mode = 1,
            .operation = 1,
            .kind = engine::RunKind::Drill,
            .drill = "mmsicher",
            .question = question,
            .answer = "?",
            .correct = correct,
            .seconds = seconds};
}

// A child's tapping, from eight quick right answers to the easiest facts.
void taps(engine::AnswerHistory& h, float seconds) {
    for (int i = 0; i < 8; ++i)
        h.record_at(day(1, i), times("2 × " + std::to_string(i + 3) + " = ?", true, seconds));
}

const FactId seven_eight = *id_of({Op::Multiply, 7, 8});

TEST(FluencyModel, HistoriesGiveStates) {
    struct Step {
        int day;
        bool correct;
        float seconds;
    };
    struct Case {
        const char* what;
        float tap;
        int age;
        std::vector<Step> steps;
        State state;
    };
    const Case cases[] = {
        {"never answered", 1.0f, 8, {}, State::Unknown},
        {"one right answer", 1.0f, 8, {{2, true, 2.0f}}, State::Learning},
        {"right twice, slowly", 1.0f, 8, {{2, true, 9.0f}, {3, true, 9.0f}}, State::Known},
        {"right and quick on two days", 1.0f, 8, {{2, true, 2.0f}, {3, true, 2.0f}}, State::Fluent},
        {"quick twice on one day only", 1.0f, 8, {{2, true, 2.0f}, {2, true, 2.0f}}, State::Known},
        {"fluent, then a wrong answer",
         1.0f,
         8,
         {{2, true, 2.0f}, {3, true, 2.0f}, {4, false, 2.0f}},
         State::Learning},
        {"wrong, then right once", 1.0f, 8, {{2, false, 2.0f}, {3, true, 2.0f}}, State::Learning},
        // 5 s is within a slow tapper's 3 s + 2.5 s, not within a fast tapper's 3 s + 0.8 s.
        {"slow tapper at 5 s", 2.5f, 8, {{2, true, 5.0f}, {3, true, 5.0f}}, State::Fluent},
        {"fast tapper at 5 s", 0.8f, 8, {{2, true, 5.0f}, {3, true, 5.0f}}, State::Known},
        // From 10 the base is 2 s: 3.5 s is too slow with a 0.8 s tap.
        {"nine-year-old at 3.5 s", 0.8f, 9, {{2, true, 3.5f}, {3, true, 3.5f}}, State::Fluent},
        {"ten-year-old at 3.5 s", 0.8f, 10, {{2, true, 3.5f}, {3, true, 3.5f}}, State::Known},
        {"quick, slow, quick",
         1.0f,
         8,
         {{2, true, 2.0f}, {3, true, 9.0f}, {4, true, 2.0f}},
         State::Known},
    };
    for (const Case& c : cases) {
        engine::Clock clock;
        engine::AnswerHistory h(clock);
        taps(h, c.tap);
        for (const Step& s : c.steps)
            h.record_at(day(s.day), times("7 × 8 = ?", s.correct, s.seconds));
        const FluencyModel m = FluencyModel::build(h, c.age);
        EXPECT_FLOAT_EQ(m.tap_seconds(), c.tap) << c.what;
        EXPECT_EQ(m.state(seven_eight), c.state) << c.what;
    }
}

TEST(FluencyModel, TapTimeNeedsEnoughEasyAnswersAndIsTheirLowerQuartile) {
    engine::Clock clock;
    engine::AnswerHistory h(clock);
    for (int i = 0; i < 4; ++i) h.record_at(day(1, i), times("1 × 5 = ?", true, 0.5f));
    // Hard facts do not measure tapping, and wrong answers do not either.
    h.record_at(day(1), times("7 × 8 = ?", true, 0.2f));
    h.record_at(day(1), times("1 × 6 = ?", false, 0.1f));
    EXPECT_FLOAT_EQ(FluencyModel::build(h, 8).tap_seconds(), FluencyModel::kDefaultTapSeconds);
    for (float s : {1.0f, 1.5f, 2.0f, 3.0f}) h.record_at(day(1), times("10 × 3 = ?", true, s));
    // 0.5 0.5 0.5 0.5 1 1.5 2 3: the lower quartile is the third of eight.
    EXPECT_FLOAT_EQ(FluencyModel::build(h, 8).tap_seconds(), 0.5f);
    EXPECT_FLOAT_EQ(FluencyModel::build(h, 8).threshold(), 3.5f);
}

TEST(FluencyModel, SecondTriesAreNotFirstAnswersAndOddTimesAreNeverQuick) {
    engine::Clock clock;
    engine::AnswerHistory h(clock);
    // Wrong, then the same open question right at once: one answer, and it was wrong.
    h.record_at(day(2), times("7 × 8 = ?", false, 2.0f));
    h.record_at(day(2), times("7 × 8 = ?", true, 0.5f));
    // The same fact written another way, answered on two days; one time cannot be real.
    h.record_at(day(3), times("7 * 8 = ?", true, 1.0f));
    h.record_at(day(4), times("7 × ? =56", true, -1.0f));
    const FluencyModel m = FluencyModel::build(h, 8);
    const FactRecord& r = m.record(seven_eight);
    EXPECT_EQ(r.answers, 3);
    EXPECT_EQ(r.right, 2);
    EXPECT_EQ(r.accuracy(), 67);
    EXPECT_EQ(r.state, State::Known);
    EXPECT_EQ(r.recent_count, 4);  // the grown-ups see the second try too
    EXPECT_TRUE(r.recent[1].correct);
}

}  // namespace
