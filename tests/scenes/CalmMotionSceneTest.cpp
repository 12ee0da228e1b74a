// Calm motion on the real screens: with the child's key or the system's wish, no animator
// moves, grows or turns what it animates between two frames of one state (it fades instead),
// while the same play with the motion as designed does move.
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/history/AnswerHistory.h"
#include "game/state/Pace.h"
#include "tests/scenes/support/LevelRunScene.h"

namespace {

// What the animators of the active scene did between frames.
struct Motion {
    int moves = 0;  // an offset, scale or rotation changed within one state
    int fades = 0;  // an alpha changed
};

class CalmMotionScene : public LevelRunScene {
  protected:
    struct Seen {
        std::string state;
        float time = 0.0f;
        engine::Pose pose;
    };

    void step(float dt) {
        engine.frame(dt);
        engine::Scene* now = engine.scenes().active();
        if (now != m_scene) m_seen.clear();
        m_scene = now;
        for (engine::Component* a : look::all(*now, "Animator")) {
            const engine::Pose& p = look::object_of(*a).pose();
            const std::string state = look::animator_state(*a);
            const float state_time = look::animator_state_time(*a);
            auto it = m_seen.find(a);
            if (it != m_seen.end() && it->second.state == state && state_time > it->second.time) {
                const engine::Pose& q = it->second.pose;
                if (p.offset.x != q.offset.x || p.offset.y != q.offset.y ||
                    p.scale.x != q.scale.x || p.scale.y != q.scale.y || p.rotation != q.rotation) {
                    ++motion.moves;
                }
                if (p.alpha != q.alpha) ++motion.fades;
            }
            m_seen[a] = Seen{state, state_time, p};
        }
    }
    void step_until_question() {
        for (int i = 0; run_int("o") != 2 && i < 200; ++i) step(0.05f);
        ASSERT_EQ(run_int("o"), 2);
    }

    // The countdown, two wrong answers (the card's shake, a heart that breaks), then ten right
    // ones and the won panel with its stars.
    void play_a_won_run() {
        select(2, 12, 0);
        start();
        for (int i = 0; i < 40; ++i) step(0.1f);
        for (int wrong = 0; wrong < 2; ++wrong) {
            step_until_question();
            answer_wrong();
            for (int i = 0; i < 12; ++i) step(0.05f);
        }
        for (int right = 0; right < 10; ++right) {
            step_until_question();
            answer_right();
            step(0.05f);
        }
        for (int i = 0; i < 80; ++i) step(0.05f);
        ASSERT_NE(run_int("jjj"), 0) << "the run was won";
    }

    Motion motion;

  private:
    std::map<engine::Component*, Seen> m_seen;
    engine::Scene* m_scene = nullptr;
};

TEST_F(CalmMotionScene, ARunMovesNothingWithCalmMotionFromTheStoreOrTheSystem) {
    struct Case {
        const char* name;
        bool key;
        bool system;
    };
    for (const Case c : {Case{"as designed", false, false}, Case{"the child's key", true, false},
                         Case{"the system", false, true}}) {
        SCOPED_TRACE(c.name);
        prefs().clear();
        engine.history().clear();
        motion = Motion{};
        if (c.key) game::store_calm_motion(prefs(), true);
        engine.set_system_calm_motion(c.system);
        play_a_won_run();
        if (HasFatalFailure()) return;
        const bool calm = c.key || c.system;
        EXPECT_EQ(motion.moves == 0, calm) << motion.moves << " moves";
        EXPECT_GT(motion.fades, 0);
        // The system's wish leaves the child's own setting alone.
        EXPECT_EQ(prefs().has(game::keys::calm_motion), c.key);
    }
}

// The daily screen's warning pulse reddens its caption without growing it.
TEST_F(CalmMotionScene, TheDailyWarningReddensWithoutGrowing) {
    for (const bool calm : {false, true}) {
        SCOPED_TRACE(calm);
        engine.set_system_calm_motion(calm);
        ASSERT_TRUE(engine.scenes().load_now(scenes::kDailyChallenge));
        engine::Component* ui = look::first(*engine.scenes().active(), "dailyui");
        ASSERT_NE(ui, nullptr);
        engine::Object* text = look::get_object(*ui, "text");
        ASSERT_NE(text, nullptr);
        ASSERT_TRUE(look::has_label(*text));
        look::set_int(*ui, "x", 2);
        float largest = 1.0f;
        bool red = false;
        for (int i = 0; i < 10; ++i) {
            engine.frame(0.02f);
            largest = std::max(largest, text->local_scale().x);
            red = red || look::label_color(*text).g < 0.5f;
        }
        EXPECT_TRUE(red);
        EXPECT_EQ(largest > 1.0f, !calm) << largest;
    }
}

}  // namespace
