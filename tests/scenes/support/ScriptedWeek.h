#pragma once

// A scripted week of play for the grown-ups' screen: real level runs and daily runs in the
// real level-run scene, with the clock moved day by day, the questions chosen by queued
// draws and every answer given after an exact wait, plus a few answers in the multiplication
// drill's scene. The expected figures are worked out by hand in the tests that use it.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/history/AnswerHistory.h"
#include "engine/platform/Random.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/state/Progress.h"
#include "scenes/Catalogue.h"
#include "tests/support/Look.h"

namespace scripted {

// Frames of a quarter second, so every wait is exact.
constexpr float kDt = 0.25f;

/// One answer: right or wrong, after this many quarter seconds.
struct Press {
    bool right;
    int quarters;
};

/// One question: its two operands (the operation is the run's, or for a mixed run the
/// question's own) and the answers given to it.
struct Question {
    std::int32_t operation;
    std::int32_t x;
    std::int32_t y;
    std::vector<Press> presses;
};

/// The text of the wrong button pressed, in the order of the wrong answers.
inline std::vector<std::string>& wrong_texts() {
    static std::vector<std::string> texts;
    return texts;
}

inline engine::DateTime day(int year, int month, int d) {
    return *engine::DateTime::from_fields(year, month, d, 17, 0, 0, 0, 60);
}

inline void queue_question(engine::Engine& e, bool mixed, const Question& q) {
    // Mixed runs draw the operation first; then the form (1: "x op y = ?") and the operands.
    if (mixed) {
        e.random().queue({q.operation, 1, q.x, q.y});
    } else {
        e.random().queue({1, q.x, q.y});
    }
}

/// Plays one run of the questions from the level-run scene's start to its end.
inline void play_run(engine::Engine& e, bool mixed, const std::vector<Question>& questions) {
    ASSERT_TRUE(e.scenes().load_now(scenes::kLevelRun));
    engine::Component* run = look::first(*e.scenes().active(), "mmultip");
    ASSERT_NE(run, nullptr);
    auto field = [run](const char* name) { return look::get_int(*run, name); };
    queue_question(e, mixed, questions.front());
    for (int i = 0; i < 400 && field("lol") != 3; ++i) e.frame(kDt);
    ASSERT_EQ(field("o"), 2);
    for (std::size_t n = 0; n < questions.size(); ++n) {
        for (const Press& p : questions[n].presses) {
            for (int i = 0; i < p.quarters; ++i) e.frame(kDt);
            ASSERT_EQ(field("o"), 2) << "no question open";
            const std::int32_t h = field("h");
            const std::int32_t k = p.right ? h : (h == 1 ? 2 : 1);
            engine::Object* button =
                e.scenes().active()->find("Canvas/Antworten/Answer" + std::to_string(k));
            ASSERT_NE(button, nullptr);
            if (!p.right) {
                wrong_texts().push_back(button->find("Text") ? look::text(*button->find("Text"))
                                                             : "");
            }
            if (p.right && n + 1 < questions.size()) queue_question(e, mixed, questions[n + 1]);
            ASSERT_TRUE(look::press(*button));
        }
        // The next question comes 0.7 s after a right answer.
        for (int i = 0; i < 8 && field("o") != 2 && field("uuu") != 2; ++i) e.frame(kDt);
    }
    // The end of the run: its panels, counters and bar.
    for (int i = 0; i < 40; ++i) e.frame(kDt);
    e.random().clear_queue();
}

/// One question of the multiplication drill ("x * y = ?") and the answers given to it.
struct DrillQuestion {
    std::int32_t x;
    std::int32_t y;
    std::vector<Press> presses;
};

/// Plays questions in the multiplication drill's scene (the factor range of the level chosen
/// last), leaving it in the pause after the last right answer.
inline void play_drill(engine::Engine& e, const std::vector<DrillQuestion>& questions) {
    // Kind 1 ("x * y = ?"), the factors, z1 and gg, then the answers on buttons 1 to 4 in order.
    auto queue = [&](const DrillQuestion& q) { e.random().queue({1, q.x, q.y, 1, 1, 1, 2, 3, 4}); };
    queue(questions.front());
    ASSERT_TRUE(e.scenes().load_now(scenes::kMultiplicationDrill));
    for (std::size_t n = 0; n < questions.size(); ++n) {
        for (const Press& p : questions[n].presses) {
            for (int i = 0; i < p.quarters; ++i) e.frame(kDt);
            engine::Object* button = e.scenes().active()->find("Canvas/Antworten/Answer" +
                                                               std::to_string(p.right ? 4 : 1));
            ASSERT_NE(button, nullptr);
            if (p.right && n + 1 < questions.size()) queue(questions[n + 1]);
            ASSERT_TRUE(look::press(*button));
        }
        // The next question comes 0.7 s after a right answer.
        for (int i = 0; i < 3; ++i) e.frame(kDt);
    }
    e.random().clear_queue();
}

inline std::vector<Question> times(std::int32_t op, std::vector<std::pair<int, int>> facts,
                                   int quarters) {
    std::vector<Question> out;
    for (auto [x, y] : facts) out.push_back({op, x, y, {{true, quarters}}});
    return out;
}

inline void select_level(engine::Engine& e, std::int32_t tier_level, std::int32_t tier) {
    auto& p = e.prefs();
    p.set_int(game::keys::modus, 1);
    p.set_int(game::keys::levellos(""), tier_level);
    p.set_int(game::keys::level(""), tier_level);
    p.set_int(game::keys::splevel(""), game::global_level(tier_level, tier));
    p.set_int(game::keys::s1(""), 2);
    p.set_int(game::keys::s2(""), 10);
    p.set_int(game::keys::sschw(""), 1);
}

// The keys the daily challenge writes for its run.
inline void select_daily(engine::Engine& e) {
    auto& p = e.prefs();
    p.set_int(game::keys::daily, 2);
    p.set_int(game::keys::modus, game::kMixedMode);
    p.set_int(game::keys::levellos("gem"), 10);
    p.set_int(game::keys::level("gem"), 10);
    p.set_int(game::keys::splevel("gem"), 45);
    p.set_int(game::keys::s1("gem"), 1);
    p.set_int(game::keys::s2("gem"), 10);
    p.set_int(game::keys::sschw("gem"), 3);
}

/// Today of the scripted week: Wednesday 2026-12-23.
inline engine::DateTime today() {
    return day(2026, 12, 23);
}

/// Plays the week (and two older days); leaves the clock on today, after the last run.
inline void play_week(engine::Engine& e) {
    wrong_texts().clear();
    const std::vector<std::pair<int, int>> nine_easy = {{2, 3}, {2, 4}, {2, 5}, {3, 3}, {3, 4},
                                                        {3, 5}, {4, 4}, {4, 5}, {5, 5}};
    // 52 days ago (outside every window): a lost run, three times wrong on 7 × 8.
    e.clock().set(day(2026, 11, 1));
    select_level(e, 3, 0);
    play_run(e, false, {{1, 7, 8, {{false, 4}, {false, 4}, {false, 4}}}});
    // 22 days ago: a lost run on 9 × 9.
    e.clock().set(day(2026, 12, 1));
    select_level(e, 3, 0);
    play_run(e, false, {{1, 9, 9, {{false, 4}, {false, 4}, {false, 4}}}});

    // Thursday: a won run of easy level 4, one mistake on 7 × 8.
    e.clock().set(day(2026, 12, 17));
    select_level(e, 4, 0);
    std::vector<Question> thursday = {{1, 7, 8, {{false, 8}, {true, 4}}}};
    for (const Question& q : times(1, nine_easy, 4)) thursday.push_back(q);
    play_run(e, false, thursday);

    // Friday: a lost run of middle level 2.
    e.clock().set(day(2026, 12, 18));
    select_level(e, 2, 1);
    play_run(e, false, {{1, 7, 8, {{false, 4}, {false, 4}, {true, 8}}}, {1, 6, 9, {{false, 12}}}});

    // Saturday: no play. Sunday: the daily run (addition questions), won after one mistake.
    e.clock().set(day(2026, 12, 20));
    select_daily(e);
    const std::vector<std::pair<int, int>> sums = {{3, 4}, {5, 6}, {2, 7}, {4, 4}, {6, 3},
                                                   {7, 7}, {2, 2}, {5, 4}, {9, 1}};
    std::vector<Question> sunday = {{2, 8, 5, {{false, 8}, {true, 8}}}};
    for (const Question& q : times(2, sums, 8)) sunday.push_back(q);
    play_run(e, true, sunday);

    // Monday: the multiplication drill, which writes its facts as "7 * 8 = ?".
    e.clock().set(day(2026, 12, 21));
    play_drill(e, {{7, 8, {{false, 12}, {true, 10}}}, {6, 9, {{false, 16}, {true, 6}}}});

    // Tuesday: the daily run again, won without a mistake.
    e.clock().set(day(2026, 12, 22));
    select_daily(e);
    std::vector<Question> tuesday = times(2, sums, 4);
    tuesday.insert(tuesday.begin(), {2, 8, 5, {{true, 4}}});
    play_run(e, true, tuesday);

    // Wednesday (today): a lost run of easy level 5, three quick mistakes on 9 × 9.
    e.clock().set(today());
    select_level(e, 5, 0);
    play_run(e, false, {{1, 9, 9, {{false, 2}, {false, 2}, {false, 2}}}});
}

}  // namespace scripted
