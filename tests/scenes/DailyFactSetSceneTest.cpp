// The daily challenge's mixed run on the real level-run scene, asking the grown-ups' fact set
// when they have let it, and its own questions otherwise.

#include <set>
#include <string>
#include <vector>

#include "engine/history/AnswerHistory.h"
#include "engine/platform/Random.h"
#include "game/facts/DailyFacts.h"
#include "game/facts/FactSet.h"
#include "game/facts/Facts.h"
#include "tests/scenes/support/LevelRunScene.h"
#include "tests/support/Look.h"

namespace {

using game::fluency::FactId;
using game::fluency::FactSet;
namespace keys = game::keys;

struct Asked {
    std::int32_t operation;
    std::string question;
    std::vector<std::string> answers;
    std::int32_t right;
};

class DailyFactSet : public LevelRunScene {
  protected:
    /// A seeded mixed run (the daily's or a level's) won with right answers; every question
    /// as it was shown, with its four answers.
    std::vector<Asked> play(bool daily) {
        engine.history().clear();
        engine.random().seed(31);
        select(game::kMixedMode, 10, 0, 2, 9);
        if (daily) prefs().set_int(keys::daily, 2);
        std::vector<Asked> asked;
        start();
        run_countdown();
        for (int i = 0; i < 10; ++i) {
            wait_for_question(0.25f);
            Asked a{run_int("modus"), look::text(*run_part("aufgabe")), {}, run_int("h")};
            for (int b = 1; b <= 4; ++b) a.answers.push_back(text(answer_path(b)));
            asked.push_back(a);
            answer_right();
            engine.frame(0.25f);
        }
        // The winning answer's row is written with the win, when its next question is made.
        for (float t = 0.0f; run_int("jjj") == 0 && t < 2.0f; t += 0.25f) engine.frame(0.25f);
        return asked;
    }
    static std::string answer_path(int b) {
        return "Canvas/Antworten/Answer" + std::to_string(b) + "/Text";
    }
    static FactSet times_seven_minus_three_roots() {
        FactSet set;
        set.set(FactSet::kTimes + 6, true);
        set.set(FactSet::kMinus + 2, true);
        set.set(FactSet::kRoots, true);
        return set;
    }
};

TEST_F(DailyFactSet, WithTheOptionEveryQuestionOfTheDailyIsAFactOfTheSet) {
    const FactSet set = times_seven_minus_three_roots();
    prefs().set_string(FactSet::kKey, set.code());
    prefs().set_int(game::fluency::kDailyFactsKey, 1);
    const std::vector<Asked> asked = play(true);
    ASSERT_EQ(asked.size(), 10u);

    std::set<FactId> facts;
    std::set<std::int32_t> operations;
    const auto& history = engine.history();
    ASSERT_EQ(history.size(), 10u);
    for (std::size_t i = 0; i < asked.size(); ++i) {
        const Asked& a = asked[i];
        SCOPED_TRACE(a.question);
        const auto& row = history.entry(i);
        EXPECT_EQ(row.kind, engine::RunKind::Daily);
        EXPECT_EQ(row.mode, game::kMixedMode);
        EXPECT_EQ(row.operation, a.operation);
        EXPECT_TRUE(row.correct);
        const auto fact = game::fluency::fact_of_question(row.operation, history.text(row.question),
                                                          history.text(row.answer), true);
        ASSERT_TRUE(fact.has_value());
        EXPECT_TRUE(set.contains(*fact));
        EXPECT_EQ(static_cast<std::int32_t>(game::fluency::fact_of(*fact).op), a.operation);
        // Four different answers, the right one on the button the run judges right.
        EXPECT_EQ(std::set<std::string>(a.answers.begin(), a.answers.end()).size(), 4u);
        EXPECT_EQ(a.answers[static_cast<std::size_t>(a.right - 1)],
                  std::to_string(game::fluency::answer_of(game::fluency::fact_of(*fact))));
        facts.insert(*fact);
        operations.insert(a.operation);
    }
    // A fact is not asked twice while the set has others, and the run stays mixed.
    EXPECT_EQ(facts.size(), 10u);
    EXPECT_GE(operations.size(), 2u);
}

TEST_F(DailyFactSet, WithoutTheOptionOrASetTheDailyAndTheLevelsAskTheirOwnQuestions) {
    const std::vector<Asked> designed_daily = play(true);
    prefs().clear();
    const std::vector<Asked> designed_level = play(false);
    const auto same = [](const std::vector<Asked>& a, const std::vector<Asked>& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i].question != b[i].question || a[i].answers != b[i].answers) return false;
        }
        return true;
    };
    struct Case {
        const char* name;
        bool option;
        std::string code;
        bool daily;
    };
    const std::string code = times_seven_minus_three_roots().code();
    ASSERT_FALSE(FactSet::from_code("7K2M-0000-0000").has_value());
    for (const Case& c :
         {Case{"a set, no option", false, code, true}, Case{"the option, no set", true, "", true},
          Case{"the option, a mistyped set", true, "7K2M-0000-0000", true},
          Case{"a mixed level, not the daily", true, code, false}}) {
        SCOPED_TRACE(c.name);
        prefs().clear();
        if (!c.code.empty()) prefs().set_string(FactSet::kKey, c.code);
        if (c.option) prefs().set_int(game::fluency::kDailyFactsKey, 1);
        EXPECT_TRUE(same(play(c.daily), c.daily ? designed_daily : designed_level));
    }
}

}  // namespace
