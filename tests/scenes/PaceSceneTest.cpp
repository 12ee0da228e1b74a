// A grown-up's pace on the real level run: a stretched or hidden clock, more hearts or none,
// and the right answer shown after the second wrong try; the daily challenge and a store
// without the pace keys play as designed.
#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "app/console/StoreOpening.h"
#include "engine/anim/Animator.h"
#include "engine/history/AnswerHistory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/grown-ups/PacePanel.h"
#include "game/practice/Drill.h"
#include "game/practice/DrillTimer.h"
#include "game/practice/timeradd.h"
#include "game/state/Pace.h"
#include "tests/scenes/support/LevelRunFixture.h"

namespace {

class PaceScene : public LevelRunFixture {
  protected:
    /// The designed budget of the level select() picks, from a run without pace keys.
    float designed_budget() {
        select(2, 12, 0);
        start();
        const float budget = clock->gameTime;
        return budget;
    }
    void start_with(std::int32_t time, std::int32_t hearts, std::int32_t help) {
        engine.history().clear();
        select(2, 12, 0);
        if (time != 0) prefs().set_int(game::keys::pace_time, time);
        if (hearts != 0) prefs().set_int(game::keys::pace_hearts, hearts);
        if (help != 0) prefs().set_int(game::keys::pace_help, help);
        start();
        run_countdown();
    }
    bool lost() { return multi->lose != nullptr && multi->lose->active_in_hierarchy(); }
};

TEST_F(PaceScene, TheClockBudgetFollowsTheTimeSetting) {
    const float designed = designed_budget();
    ASSERT_GT(designed, 0.0f);
    struct Case {
        std::int32_t key;
        float factor;
    };
    for (const Case c : {Case{2, 2.0f}, Case{3, 3.0f}, Case{5, 5.0f}, Case{10, 10.0f},
                         Case{7, 1.0f}, Case{0, 1.0f}}) {
        SCOPED_TRACE(c.key);
        prefs().clear();
        start_with(c.key, 0, 0);
        EXPECT_EQ(clock->gameTime, designed * c.factor);
        EXPECT_EQ(clock->timerSlider->max(), designed * c.factor);
        // Past the designed budget the stretched clock still runs.
        frames((static_cast<int>(designed) + 2) * 10, 0.1f);
        EXPECT_EQ(lost(), c.factor == 1.0f);
    }
}

TEST_F(PaceScene, WithoutATimeLimitTheClockIsHiddenTheRunNeverEndsByTimeAndStarsAreWon) {
    const float designed = designed_budget();
    prefs().clear();
    start_with(-1, 0, 0);
    EXPECT_FALSE(shown("Canvas/Oben/timertext"));
    EXPECT_FALSE(shown("Canvas/Oben/timerSlider"));
    EXPECT_FALSE(shown("Canvas/Oben/Uhr"));
    frames(static_cast<int>(designed) * 100, 0.1f);
    EXPECT_FALSE(lost());
    EXPECT_EQ(multi->o, 2);
    // The seconds the question waited are still what its history row says.
    answer_right();
    ASSERT_EQ(engine.history().size(), 1u);
    EXPECT_GE(engine.history().entry(0).seconds, designed * 10.0f - 1.0f);
    engine.frame(0.1f);
    win_quickly(0.25f);
    frames(10 * 4, 0.25f);
    EXPECT_GE(multi->leer, 2);
    EXPECT_TRUE(shown("Canvas/geschafft/st1"));
    EXPECT_TRUE(shown("Canvas/geschafft/st2"));
}

TEST_F(PaceScene, HeartsDecideHowManyWrongAnswersLoseTheRun) {
    struct Case {
        std::int32_t key;
        int survives;  // wrong answers the run survives (-1: any number)
        const char* rule;
    };
    for (const Case c : {Case{0, 2, "Three mistakes and the round is over."},
                         Case{5, 4, "Five mistakes and the round is over."},
                         Case{-1, -1, "Mistakes do not end the round."}}) {
        SCOPED_TRACE(c.key);
        prefs().clear();
        start_with(0, c.key, 0);
        EXPECT_EQ(text("Canvas/Regel"), c.rule);
        const int tries = c.survives < 0 ? 12 : c.survives;
        for (int i = 0; i < tries; ++i) {
            answer_wrong();
            engine.frame(0.1f);
            ASSERT_FALSE(lost()) << "after wrong answer " << i + 1;
        }
        // The three hearts shown break on the last three of the run's hearts.
        if (c.survives < 0) {
            EXPECT_EQ(multi->ah1->state(), "idle");
            continue;
        }
        EXPECT_EQ(multi->ah2->state(), "break");
        answer_wrong();
        engine.frame(0.1f);
        EXPECT_TRUE(lost());
    }
}

TEST_F(PaceScene, ShowMeMarksTheRightButtonAfterTheSecondWrongTry) {
    for (const std::int32_t help : {0, 1}) {
        SCOPED_TRACE(help);
        prefs().clear();
        start_with(0, 5, help);
        const std::string right = std::to_string(multi->h);
        const std::string mark = "Canvas/Antworten/Answer" + right + "/r" + right;
        answer_wrong();
        engine.frame(0.1f);
        EXPECT_FALSE(shown(mark));
        answer_wrong();
        engine.frame(0.1f);
        EXPECT_EQ(shown(mark), help == 1);
        // Both tries are in the history as wrong answers.
        const auto& history = engine.history();
        ASSERT_EQ(history.size(), 2u);
        EXPECT_FALSE(history.entry(0).correct);
        EXPECT_FALSE(history.entry(1).correct);

        // With "show me" the question comes back after the next one.
        const std::string missed = multi->aufgabe->text();
        const std::int32_t missed_button = multi->h;
        answer_right();
        engine.frame(0.1f);
        wait_for_question(0.1f);
        answer_right();
        engine.frame(0.1f);
        wait_for_question(0.1f);
        if (help == 1) {
            EXPECT_EQ(multi->aufgabe->text(), missed);
            EXPECT_EQ(multi->h, missed_button);
            answer_right();
            EXPECT_EQ(history.entry(history.size() - 1).question, history.entry(0).question);
            EXPECT_TRUE(history.entry(history.size() - 1).correct);
        }
        EXPECT_EQ(multi->vonxzahl, 2);
    }
}

TEST_F(PaceScene, TheDailyChallengeKeepsTheDesignedPace) {
    const float designed = designed_budget();
    prefs().clear();
    prefs().set_int(game::keys::daily, 2);
    start_with(10, -1, 0);
    EXPECT_EQ(multi->daily, 2);
    EXPECT_EQ(clock->gameTime, designed);
    for (int i = 0; i < 3; ++i) {
        answer_wrong();
        engine.frame(0.1f);
    }
    EXPECT_TRUE(lost());
}

// Each answer keeps the pace it was played at: as designed without keys and in the daily
// challenge, otherwise the settings that were changed.
TEST_F(PaceScene, AnswersKeepThePaceTheyWerePlayedAt) {
    struct Case {
        std::int32_t time, hearts, help;
        bool daily;
        const char* pace;
    };
    for (const Case c : {Case{0, 0, 0, false, "designed"}, Case{10, 0, 0, false, "time x10"},
                         Case{-1, 5, 1, false, "no time limit + 5 hearts + show me"},
                         Case{0, -1, 0, false, "no losing"}, Case{10, -1, 1, true, "designed"}}) {
        SCOPED_TRACE(c.pace);
        prefs().clear();
        if (c.daily) prefs().set_int(game::keys::daily, 2);
        start_with(c.time, c.hearts, c.help);
        answer_wrong();
        engine.frame(0.1f);
        answer_right();
        engine.frame(0.1f);
        const engine::AnswerHistory& history = engine.history();
        ASSERT_EQ(history.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(game::pace_words(history.entry(i).pace), c.pace);
        }
    }
}

TEST(Pace, ADrillsClockStretchesOrHides) {
    struct Case {
        std::int32_t key;
        float budget;
        bool clock_shown;
    };
    for (const Case c : {Case{0, 60.0f, true}, Case{3, 180.0f, true}, Case{-1, 60.0f, false}}) {
        SCOPED_TRACE(c.key);
        engine::Engine e;
        e.log().set_echo(false);
        scenes::register_all(e.scenes());
        if (c.key != 0) e.prefs().set_int(game::keys::pace_time, c.key);
        ASSERT_TRUE(e.scenes().load_now(9));
        auto* clock = e.scenes().active()->first<game::timeradd>();
        ASSERT_NE(clock, nullptr);
        e.frame(0.1f);
        EXPECT_EQ(clock->gameTime, c.budget);
        EXPECT_EQ(clock->timertext->object().active_in_hierarchy(), c.clock_shown);
        EXPECT_EQ(clock->timerSlider->object().active_in_hierarchy(), c.clock_shown);
        // The drill's answers keep the clock's setting.
        e.scenes().active()->first<game::Drill>()->eins();
        ASSERT_EQ(e.history().size(), 1u);
        EXPECT_EQ(game::pace_of_history(e.history().entry(0).pace),
                  game::pace_of_history(c.key == -1 ? 15 : (c.key == 0 ? 0 : c.key)));
        EXPECT_EQ(e.history().entry(0).pace != 0, c.key != 0);
    }
}

// Hearts and help change nothing in a drill, and a drill without a clock keeps no pace.
TEST(Pace, ADrillWithoutAClockKeepsNoPace) {
    engine::Engine e;
    e.log().set_echo(false);
    scenes::register_all(e.scenes());
    e.prefs().set_int(game::keys::pace_time, 10);
    e.prefs().set_int(game::keys::pace_hearts, 5);
    for (const int scene : {9, 7}) {
        SCOPED_TRACE(scene);
        e.history().clear();
        ASSERT_TRUE(e.scenes().load_now(scene));
        e.frame(0.1f);
        auto* drill = e.scenes().active()->first<game::Drill>();
        ASSERT_NE(drill, nullptr);
        drill->eins();
        ASSERT_EQ(e.history().size(), 1u);
        const bool timed = e.scenes().active()->first<game::DrillTimer>() != nullptr;
        EXPECT_EQ(game::pace_words(e.history().entry(0).pace), timed ? "time x10" : "designed");
    }
}

// The panel's presses are the child's store's keys: they are in the file after a restart and
// the panel and the next run read them from there.
TEST(Pace, ThePanelsChoicesSurviveARestart) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("starsums-pace-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "prefs.sqlite").string();
    auto open = [&path](engine::Engine& e) {
        app::StoreRequest request;
        request.path = path;
        request.lock = false;
        const auto opened = app::open_store(e, request, [](const std::string&) {});
        ASSERT_EQ(opened.state, app::StoreOpening::State::Opened);
        e.log().set_echo(false);
        scenes::register_all(e.scenes());
    };
    {
        engine::Engine e;
        open(e);
        ASSERT_TRUE(e.scenes().load_now(scenes::kGrownUps));
        auto* panel = e.scenes().active()->first<game::PacePanel>();
        ASSERT_NE(panel, nullptr);
        auto press = [&e](const std::string& path) {
            e.scenes().active()->find(path)->get<engine::Button>()->press();
        };
        press("Canvas/Pace");
        for (int i = 0; i < 4; ++i) press("Canvas/PacePanel/Card/Time");  // ×10
        press("Canvas/PacePanel/Card/Hearts");                            // 5
        press("Canvas/PacePanel/Card/Help");                              // show me
        press("Canvas/PacePanel/Card/Calm");                              // calm motion
        e.frame(0.1f);
        EXPECT_TRUE(e.calm_motion());
        EXPECT_EQ(panel->time_value->text(), "× 10");
    }
    {
        engine::Engine e;
        open(e);
        ASSERT_TRUE(e.scenes().load_now(scenes::kGrownUps));
        // The panel reads the store when it first opens.
        e.scenes().active()->find("Canvas/Pace")->get<engine::Button>()->press();
        e.frame(0.1f);
        const auto* panel = e.scenes().active()->first<game::PacePanel>();
        EXPECT_EQ(panel->pace.time_factor, 10);
        EXPECT_EQ(panel->pace.hearts, 5);
        EXPECT_TRUE(panel->pace.show_me);
        EXPECT_EQ(panel->hearts_value->text(), "5");
        EXPECT_EQ(game::read_pace(e.prefs()), panel->pace);
        EXPECT_TRUE(panel->ruhig);
        EXPECT_EQ(panel->calm_value->text(), "On");
        EXPECT_TRUE(e.calm_motion());
        // Pressed again, the key goes and the motion is as designed.
        e.scenes().active()->find("Canvas/PacePanel/Card/Calm")->get<engine::Button>()->press();
        EXPECT_FALSE(e.prefs().has(game::keys::calm_motion));
        EXPECT_FALSE(e.calm_motion());
    }
    std::filesystem::remove_all(dir);
}

TEST(Pace, StoredChoicesReadBackAndTheDesignLeavesNoKeys) {
    engine::Engine engine;
    auto& prefs = engine.prefs();
    game::Pace p;
    p.no_time_limit = true;
    p.hearts = 0;
    p.show_me = true;
    game::store_pace(prefs, p);
    EXPECT_EQ(game::read_pace(prefs), p);
    p = game::Pace{};
    p.time_factor = 5;
    p.hearts = 5;
    game::store_pace(prefs, p);
    EXPECT_EQ(game::read_pace(prefs), p);
    game::store_pace(prefs, game::Pace{});
    EXPECT_TRUE(game::read_pace(prefs).as_designed());
    EXPECT_TRUE(prefs.keys().empty());
    // Values the game does not know read as designed.
    prefs.set_int(game::keys::pace_time, 4);
    prefs.set_int(game::keys::pace_hearts, 1);
    prefs.set_int(game::keys::pace_help, 7);
    EXPECT_TRUE(game::read_pace(prefs).as_designed());
}

// The history's pace values read back as the settings they were written from; a value this
// game did not write reads "changed", never as designed or as fewer changes.
TEST(Pace, HistoryValuesNameTheChangedSettings) {
    for (const game::Pace p :
         {game::Pace{}, game::Pace{.time_factor = 3}, game::Pace{.no_time_limit = true},
          game::Pace{.hearts = 0, .show_me = true}, game::Pace{.time_factor = 10, .hearts = 5}}) {
        EXPECT_EQ(game::pace_of_history(game::history_pace(p)), p);
        EXPECT_EQ(game::history_pace(p) == 0, p.as_designed());
    }
    struct Case {
        std::int32_t value;
        const char* words;
    };
    for (const Case c :
         {Case{0, "designed"}, Case{15 | 64, "no time limit + show me"}, Case{32, "no losing"},
          Case{7, "changed"}, Case{128, "changed"}, Case{-1, "changed"}, Case{7 | 16, "changed"}}) {
        EXPECT_EQ(game::pace_words(c.value), c.words) << c.value;
    }
}

}  // namespace
