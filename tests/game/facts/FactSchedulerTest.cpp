#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/platform/Random.h"
#include "game/facts/FactScheduler.h"
#include "game/grown-ups/HistorySummary.h"

namespace {

using engine::DateTime;
using namespace game::fluency;

DateTime on(int d) {
    return *DateTime::from_fields(2026, 11, d, 17, 0, 0, 0, 60);
}
std::int64_t day(int d) {
    return game::HistorySummary::day_of(on(d));
}

FactId times(int a, int b) {
    return *id_of({Op::Multiply, a, b});
}

// Makes a fact known (two slow right answers) or fluent (quick on two days) or learning.
void teach(FluencyModel& m, FactId f, State state, int last_day) {
    switch (state) {
        case State::Learning:
            m.add(f, on(last_day), 2.0f, false, false);
            break;
        case State::Known:
            m.add(f, on(last_day), 9.0f, true, false);
            m.add(f, on(last_day), 9.0f, true, false);
            break;
        case State::Fluent:
            m.add(f, on(last_day - 1), 1.0f, true, false);
            m.add(f, on(last_day), 1.0f, true, false);
            break;
        case State::Unknown:
            break;
    }
    ASSERT_EQ(m.state(f), state);
}

// Plays a session, answering every fact right and slowly, and counts what was asked.
std::vector<FactId> play(FactScheduler& s, int today, int questions, bool right = true) {
    engine::Random random(7);
    std::vector<FactId> asked;
    for (int i = 0; i < questions; ++i) {
        const FactId f = s.next(random);
        asked.push_back(f);
        s.answered(f, on(today), 9.0f, right, false);
    }
    return asked;
}

TEST(FactScheduler, MixesOneLearningFactAmongSevenKnownAndBringsInFourNew) {
    FluencyModel m;
    std::vector<FactId> pool;
    for (int b = 1; b <= 12; ++b) {  // the × 1 and × 2 tables known
        teach(m, times(1, b), State::Known, 1);
        teach(m, times(2, b), State::Known, 1);
        pool.push_back(times(1, b));
        pool.push_back(times(2, b));
    }
    for (int b = 1; b <= 12; ++b) pool.push_back(times(7, b));  // × 7 is new
    FactScheduler s(m, pool, day(5));
    engine::Random random(3);
    int learning = 0;
    int known = 0;
    for (int i = 0; i < FactScheduler::kSessionFacts; ++i) {
        const FactId f = s.next(random);
        const State before = s.model().state(f);
        (before == State::Known ? known : learning) += 1;
        // The new facts are answered wrong at first, then right: they stay learning.
        s.answered(f, on(5), 9.0f, before == State::Known || s.model().record(f).answers > 0,
                   false);
    }
    EXPECT_EQ(s.introduced(), FactScheduler::kNewPerSession);
    EXPECT_EQ(learning + known, FactScheduler::kSessionFacts);
    // Missed facts come back, so a few more than one in eight are learning.
    EXPECT_GE(learning, 5);
    EXPECT_LE(learning, 10);
    EXPECT_TRUE(s.over(0.0f));
}

TEST(FactScheduler, NewFactsWaitWhileFourAreBeingLearnt) {
    FluencyModel m;
    std::vector<FactId> pool;
    for (int b = 1; b <= 4; ++b) {
        teach(m, times(9, b), State::Learning, 2);
        pool.push_back(times(9, b));
    }
    for (int b = 5; b <= 12; ++b) pool.push_back(times(9, b));
    FactScheduler s(m, pool, day(3));
    // Every answer is wrong: nothing leaves learning, so nothing new comes in.
    for (const FactId f : play(s, 3, 20, false)) EXPECT_NE(m.state(f), State::Unknown);
    EXPECT_EQ(s.introduced(), 0);
}

TEST(FactScheduler, AMissedFactComesBackThreeQuestionsLater) {
    FluencyModel m;
    std::vector<FactId> pool;
    for (int b = 1; b <= 12; ++b) {
        teach(m, times(3, b), State::Known, 1);
        pool.push_back(times(3, b));
    }
    FactScheduler s(m, pool, day(9));
    engine::Random random(1);
    const FactId first = s.next(random);
    s.answered(first, on(9), 2.0f, false, false);
    s.answered(first, on(9), 1.0f, true, true);  // the second try at the open question
    std::vector<FactId> then;
    for (int i = 0; i < 4; ++i) {
        then.push_back(s.next(random));
        s.answered(then.back(), on(9), 9.0f, true, false);
    }
    EXPECT_NE(then[0], first);
    EXPECT_NE(then[1], first);
    EXPECT_NE(then[2], first);
    EXPECT_EQ(then[3], first);
}

TEST(FactScheduler, FactsComeBackOnLaterDaysByTheirState) {
    FluencyModel m;
    const FactId learning = times(6, 7);
    const FactId known = times(6, 8);
    const FactId fluent = times(6, 9);
    teach(m, learning, State::Learning, 10);
    teach(m, known, State::Known, 10);
    teach(m, fluent, State::Fluent, 10);
    struct Case {
        int today;
        bool learning, known, fluent;
    };
    const Case cases[] = {
        {10, false, false, false},                           // the same day
        {11, true, false, false},                            // the next day: the learning fact
        {12, true, false, false},  {13, true, true, false},  // after three days: the known one
        {16, true, true, false},   {17, true, true, true},   // after a week: the fluent one
    };
    for (const Case& c : cases) {
        const FactScheduler s(m, {learning, known, fluent}, day(c.today));
        EXPECT_EQ(s.due(learning), c.learning) << c.today;
        EXPECT_EQ(s.due(known), c.known) << c.today;
        EXPECT_EQ(s.due(fluent), c.fluent) << c.today;
    }
}

TEST(FactScheduler, DueFactsComeBeforeFactsSeenLately) {
    FluencyModel m;
    std::vector<FactId> lately;
    std::vector<FactId> long_ago;
    for (int b = 1; b <= 10; ++b) {
        teach(m, times(4, b), State::Known, 19);  // yesterday
        teach(m, times(5, b), State::Known, 12);  // more than a week ago
        lately.push_back(times(4, b));
        long_ago.push_back(times(5, b));
    }
    std::vector<FactId> pool = lately;
    pool.insert(pool.end(), long_ago.begin(), long_ago.end());
    FactScheduler s(m, pool, day(20));
    const std::vector<FactId> asked = play(s, 20, 10);
    for (const FactId f : asked) {
        EXPECT_NE(std::find(long_ago.begin(), long_ago.end(), f), long_ago.end());
    }
    // Once every due fact had its turn, the others fill the session; none comes twice
    // while another has not been asked.
    const std::vector<FactId> more = play(s, 20, 10);
    std::map<FactId, int> counts;
    for (const FactId f : asked) counts[f] += 1;
    for (const FactId f : more) counts[f] += 1;
    EXPECT_EQ(counts.size(), 20u);
}

TEST(FactScheduler, ASessionEndsAfterItsFactsOrItsTimeAndSaysWhatTurnedFluent) {
    FluencyModel m;
    const FactId f = times(8, 8);
    m.add(f, on(3), 1.0f, true, false);  // quick once, yesterday
    FactScheduler s(m, {f, times(8, 9)}, day(4));
    EXPECT_FALSE(s.over(FactScheduler::kSessionSeconds - 1.0f));
    EXPECT_TRUE(s.over(FactScheduler::kSessionSeconds));
    s.answered(f, on(4), 1.0f, true, false);
    EXPECT_EQ(s.turned_fluent(), std::vector<FactId>{f});
    // A pool of two still gives a fact every time.
    EXPECT_EQ(play(s, 4, 5).size(), 5u);
}

}  // namespace
