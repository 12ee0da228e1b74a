#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Numbers.h"
#include "engine/ui/Label.h"
#include "game/run/zahlenanimation.h"
#include "game/run/zahlenanimation1.h"
#include "game/run/zahlenanimation2.h"
#include "game/run/zahlenanimation3.h"
#include "game/run/zahlenanimation4.h"
#include "game/run/zahlenanimation5.h"
#include "tests/scenes/support/LevelRunFixture.h"

namespace {

// One counter with its label and rattle in a scene of its own.
template <class Counter>
class CounterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng.log().set_echo(false);
        eng.scenes().add(7, "counter", [this](engine::Scene& s) {
            engine::Object& o = s.create("Zahl");
            label = &o.add<engine::Label>("scene text");
            c = &o.add<Counter>();
            c->numbertext = label;
            c->rattern = &o.add<engine::AudioSource>(engine::clips::rattle(), true);
            c->time = 1.0f;
            c->value = 25.0f;
        });
        ASSERT_TRUE(eng.scenes().load_now(7));
    }

    void frames(int n, float dt) {
        for (int i = 0; i < n; ++i) eng.frame(dt);
    }

    // Plays and stops of the rattle since the last call.
    std::vector<std::string> rattle_events() {
        std::vector<std::string> out;
        for (const auto& e : eng.events().take()) {
            if (e.find("rattle") != std::string::npos) out.push_back(e.substr(0, e.find(' ')));
        }
        return out;
    }

    engine::Engine eng;
    engine::Label* label = nullptr;
    Counter* c = nullptr;
};

using Counters =
    ::testing::Types<game::zahlenanimation, game::zahlenanimation1, game::zahlenanimation2,
                     game::zahlenanimation3, game::zahlenanimation4, game::zahlenanimation5>;
TYPED_TEST_SUITE(CounterTest, Counters);

TYPED_TEST(CounterTest, NamesItsClassAndDeclaresItsFieldsAndOperations) {
    const std::string name = this->c->type_name();
    EXPECT_EQ(name.rfind("zahlenanimation", 0), 0u);
    engine::Fields f;
    this->c->declare(f);
    for (const char* field : {"numbertext", "time", "value", "rattern", "u", "desiredNumber",
                              "initialNumber", "currentNumber"}) {
        EXPECT_NE(f.field(field), nullptr) << field;
    }
    ASSERT_NE(f.operation("setNumber"), nullptr);
    ASSERT_NE(f.operation("AddNumber"), nullptr);
    EXPECT_TRUE(f.operation("setNumber")->call({"40"}));
    EXPECT_EQ(this->c->desiredNumber, 40.0f);
}

TYPED_TEST(CounterTest, CountsUpAtItsRateWithTheRattleAndStopsExactlyOnTheTarget) {
    auto& c = *this->c;
    this->eng.frame(0.1f);  // idle at 0: the rattle is stopped once, the label keeps its text
    EXPECT_EQ(c.u, 1);
    EXPECT_EQ(this->label->text(), "scene text");
    this->rattle_events();

    c.setNumber(200.0f);
    this->eng.frame(0.25f);
    EXPECT_EQ(c.u, 2);
    EXPECT_EQ(c.currentNumber, 50.0f);
    EXPECT_EQ(this->label->text(), "50");
    EXPECT_EQ(this->rattle_events(), std::vector<std::string>{"play"});
    this->eng.frame(0.125f);
    EXPECT_EQ(this->label->text(), "75");
    this->frames(2, 0.25f);  // 175
    this->eng.frame(0.25f);  // would overshoot: limited to the target
    EXPECT_EQ(c.currentNumber, 200.0f);
    EXPECT_EQ(this->label->text(), "200");
    EXPECT_TRUE(this->rattle_events().empty());
    this->eng.frame(0.1f);
    EXPECT_EQ(c.u, 1);
    EXPECT_EQ(this->rattle_events(), std::vector<std::string>{"stop"});
    this->eng.frame(0.1f);
    EXPECT_TRUE(this->rattle_events().empty());
}

TYPED_TEST(CounterTest, CountsDownToATargetBelowAndStopsExactlyThere) {
    auto& c = *this->c;
    c.currentNumber = 100.0f;
    c.setNumber(30.0f);
    EXPECT_EQ(c.initialNumber, 100.0f);
    this->frames(2, 0.25f);
    EXPECT_EQ(c.currentNumber, 65.0f);
    EXPECT_EQ(this->label->text(), "65");
    this->eng.frame(0.25f);
    EXPECT_EQ(this->label->text(), "48");  // 47.5
    this->frames(2, 0.25f);
    EXPECT_EQ(c.currentNumber, 30.0f);
    EXPECT_EQ(this->label->text(), "30");
}

TYPED_TEST(CounterTest, ShowsTheNumberWithoutDecimalsRoundedHalfAwayFromZero) {
    auto& c = *this->c;
    c.time = 0.5f;
    c.setNumber(5.0f);
    this->eng.frame(0.25f);  // 0.625
    EXPECT_EQ(this->label->text(), "1");
    c.currentNumber = 2.0f;
    c.setNumber(3.0f);  // moves by 0.5 in one second
    this->frames(4, 0.25f);
    EXPECT_EQ(c.currentNumber, 2.5f);
    EXPECT_EQ(this->label->text(), "3");
}

TYPED_TEST(CounterTest, ANewTargetRestartsFromTheNumberReachedAndAddNumberRaisesTheTarget) {
    auto& c = *this->c;
    c.setNumber(100.0f);
    this->eng.frame(0.25f);  // 25
    c.setNumber(100.0f);     // the move now spans 25 -> 100
    EXPECT_EQ(c.initialNumber, 25.0f);
    this->eng.frame(0.25f);
    EXPECT_EQ(c.currentNumber, 43.75f);
    c.AddNumber();  // +25
    EXPECT_EQ(c.initialNumber, 43.75f);
    EXPECT_EQ(c.desiredNumber, 125.0f);
    this->eng.frame(1.0f / 3.0f);
    this->eng.frame(1.0f / 3.0f);
    this->eng.frame(1.0f / 3.0f);
    this->eng.frame(0.1f);
    EXPECT_EQ(c.currentNumber, 125.0f);
}

TYPED_TEST(CounterTest, AMoveRestartedEveryFrameStillArrivesAndStopsTheRattle) {
    // The lost panel after a time-up gives its points counter the same target in every frame.
    auto& c = *this->c;
    for (int i = 0; i < 3000 && c.currentNumber != 336.0f; ++i) {
        c.setNumber(336.0f);
        this->eng.frame(1.0f / 60.0f);
    }
    EXPECT_EQ(c.currentNumber, 336.0f);
    EXPECT_EQ(this->label->text(), "336");
    c.setNumber(336.0f);
    this->eng.frame(1.0f / 60.0f);
    EXPECT_EQ(c.u, 1) << "the rattle stops once the number has arrived";
    EXPECT_EQ(this->rattle_events(), (std::vector<std::string>{"play", "stop"}));
}

// --- the counters of the real result panels -------------------------------------------------

class ResultCounters : public LevelRunFixture {
  protected:
    struct Move {
        float start = -1.0f;   // seconds after the end of the run when the target was given
        float finish = -1.0f;  // seconds after the end of the run when it was reached
    };

    // Steps frames of 1/60 s for `seconds`, noting when each counter got its target and
    // when it reached it, and when the bar was started.
    void watch(std::vector<game::NumberCounter*> counters, std::vector<float> targets,
               float seconds, std::vector<Move>& moves, float& bar_start) {
        moves.assign(counters.size(), Move{});
        bar_start = -1.0f;
        const float dt = 1.0f / 60.0f;
        for (int i = 1; i <= static_cast<int>(seconds * 60.0f); ++i) {
            engine.frame(dt);
            const float t = static_cast<float>(i) * dt;
            for (std::size_t k = 0; k < counters.size(); ++k) {
                if (moves[k].start < 0 && counters[k]->desiredNumber == targets[k])
                    moves[k].start = t;
                if (moves[k].finish < 0 && counters[k]->currentNumber == targets[k])
                    moves[k].finish = t;
            }
            if (bar_start < 0 && (bar->u == 2 || bar->uu == 2)) bar_start = t;
        }
    }
};

TEST_F(ResultCounters, LostPanelRollsUpBonusAndTotalAt1Point5And2Point8AndStartsTheBarAt4) {
    select(2, 12, 0);
    start();
    run_countdown(1.0f / 64.0f);
    for (int i = 0; i < 3; ++i) {  // some bonus first
        wait_for_question(1.0f / 60.0f);
        answer_right();
        engine.frame(1.0f / 60.0f);
    }
    wait_for_question(1.0f / 60.0f);
    answer_wrong();
    answer_wrong();
    answer_wrong();  // lost at once
    ASSERT_TRUE(shown("Canvas/lose"));
    ASSERT_GT(clock->bonus, 500.0f);
    EXPECT_EQ(multi->punkte, 0.0f);  // three wrong answers cost more than three right ones
    const float bonus = clock->bonus;
    auto* zahl = multi->zahl;
    auto* za1 = multi->za1;
    auto* za2 = multi->za2;
    EXPECT_EQ(zahl->desiredNumber, 0.0f);

    std::vector<Move> m;
    float bar_start = 0.0f;
    watch({za1, za2}, {bonus, bonus}, 6.0f, m, bar_start);
    EXPECT_NEAR(m[0].start, 1.5f, 0.02f);
    EXPECT_NEAR(m[1].start, 2.8f, 0.02f);
    // The bar is prepared in the frame after it is started at 4.0 s.
    EXPECT_NEAR(bar_start, 4.0f, 0.04f);
    // Each roll-up is done before the next one starts, and in about a second.
    EXPECT_LT(m[0].finish, m[1].start);
    EXPECT_LT(m[1].finish, bar_start);
    EXPECT_NEAR(m[0].finish - m[0].start, 1.0f, 0.05f);
    EXPECT_EQ(text("Canvas/lose/za1"), engine::format_0(bonus));
    EXPECT_EQ(text("Canvas/lose/za2"), engine::format_0(bonus));
    EXPECT_EQ(za1->u, 1);  // rattles stopped
    EXPECT_EQ(za2->u, 1);
}

TEST_F(ResultCounters, WonPanelRollsUpScoreBonusAndTotalOneAfterTheOtherAfterTheAward) {
    select(2, 12, 0);
    start();
    run_countdown(1.0f / 64.0f);
    win_quickly(1.0f / 60.0f);
    ASSERT_TRUE(shown("Canvas/geschafft"));
    const float points = multi->punkte;
    const float bonus = clock->bonus;
    EXPECT_EQ(points, 1120.0f);
    ASSERT_GE(points + bonus, 11.0f * 112.0f);  // three stars: the counters wait 5.0 s

    std::vector<Move> m;
    float bar_start = 0.0f;
    watch({multi->za3, multi->za4, multi->za5}, {points, bonus, points + bonus}, 8.0f, m,
          bar_start);
    // The award of three stars ends after 1.0 s; the counters then start 1.0, 2.3 and 3.5 s
    // later and the bar 4.2 s later.
    EXPECT_NEAR(m[0].start, 2.0f, 0.04f);
    EXPECT_NEAR(m[1].start, 3.3f, 0.04f);
    EXPECT_NEAR(m[2].start, 4.5f, 0.04f);
    EXPECT_NEAR(bar_start, 5.2f, 0.04f);
    EXPECT_LT(m[0].finish, m[1].start);
    EXPECT_LT(m[1].finish, m[2].start);
    // The total is given its target anew every frame until the bar starts; it lands soon
    // after.
    EXPECT_GT(m[2].finish, bar_start);
    EXPECT_LT(m[2].finish, bar_start + 0.5f);
    EXPECT_EQ(text("Canvas/geschafft/za3"), "1120");
    EXPECT_EQ(text("Canvas/geschafft/za4"), engine::format_0(bonus));
    EXPECT_EQ(text("Canvas/geschafft/za5"), engine::format_0(points + bonus));
}

TEST_F(ResultCounters, TheLostPointsCounterGetsZeroForANegativeScore) {
    select(2, 12, 0);
    start();
    run_countdown();
    multi->punkte = -50.0f;
    multi->verloren();
    EXPECT_EQ(multi->zahl->desiredNumber, 0.0f);
}

}  // namespace
