#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

using engine::Component;
using engine::Engine;
using engine::Object;
using engine::PreferenceStore;
using engine::Scene;

constexpr double kNever = Component::never;
constexpr float kFrame = 1.0f / 60.0f;

// Has no per-frame hook of its own.
class Still : public Component {
  public:
    const char* type_name() const override { return "Still"; }
};

// Has a per-frame hook and says nothing about it.
class Busy : public Component {
  public:
    const char* type_name() const override { return "Busy"; }
    void update() override { ++updates; }
    int updates = 0;
};

// Answers what the test tells it.
class Waiting : public Component {
  public:
    const char* type_name() const override { return "Waiting"; }
    void update() override {}
    double next_update_in() const override { return wait; }
    double wait = kNever;
};

// A countdown in scaled time, answering through scaled_wait.
class Countdown : public Component {
  public:
    const char* type_name() const override { return "Countdown"; }
    void update() override {
        if (armed) left -= delta_time();
    }
    double next_update_in() const override { return armed ? scaled_wait(left) : kNever; }
    bool armed = false;
    float left = 0.0f;
};

// Says what it needs, as the test tells it to in its next update.
class Declaring : public Component {
  public:
    enum class Say { Animate, WaitAFifth, Sleep, Wake };
    const char* type_name() const override { return "Declaring"; }
    void update() override {
        switch (say) {
            case Say::Animate:
                animate();
                break;
            case Say::WaitAFifth:
                wake_in(0.2);
                break;
            case Say::Sleep:
                sleep();
                break;
            case Say::Wake:
                wake();
                break;
        }
    }
    Say say = Say::Sleep;
};

struct NextFrame : ::testing::Test {
    NextFrame() {
        engine.log().set_echo(false);
        engine.scenes().add(0, "test", [this](Scene& s) {
            Object& root = s.create("Root");
            still = &root.add<Still>();
            Object& late = s.create("Late", &root);
            late.set_active(false);
            waiting = &late.add<Waiting>();
            countdown = &root.add<Countdown>();
        });
        engine.scenes().add(1, "other", [](Scene& s) { s.create("Empty"); });
        engine.scenes().load_now(0);
    }
    Engine engine;
    Still* still = nullptr;
    Waiting* waiting = nullptr;
    Countdown* countdown = nullptr;
};

TEST_F(NextFrame, AComponentWithoutItsOwnUpdateNeedsFramesOnlyUntilThatIsKnown) {
    // Before its first update nothing is known of it.
    EXPECT_EQ(engine.next_frame_in(), 0.0);
    engine.frame(kFrame);
    EXPECT_EQ(still->next_update_in(), kNever);
    EXPECT_EQ(engine.next_frame_in(), kNever);

    Busy& busy = still->object().add<Busy>();
    EXPECT_EQ(engine.next_frame_in(), 0.0);  // not started yet
    engine.frame(kFrame);
    EXPECT_EQ(busy.updates, 1);
    EXPECT_EQ(engine.next_frame_in(), 0.0);  // an update of its own, and no word on it
    busy.set_enabled(false);
    EXPECT_EQ(engine.next_frame_in(), kNever);
}

TEST_F(NextFrame, AComponentIsAnsweredForFromWhatItLastDeclared) {
    engine.frame(kFrame);
    Declaring& d = still->object().add<Declaring>();
    using Say = Declaring::Say;
    engine.frame(kFrame);
    EXPECT_EQ(engine.next_frame_in(), kNever);  // asleep

    d.say = Say::WaitAFifth;
    engine.frame(kFrame);
    EXPECT_DOUBLE_EQ(engine.next_frame_in(), 0.2);
    // The wait is in scaled time: at half speed it takes twice as long, and it stands still
    // while the time does.
    engine.time().set_time_scale(0.5f);
    EXPECT_DOUBLE_EQ(engine.next_frame_in(), 0.4);
    engine.time().set_time_scale(0.0f);
    EXPECT_EQ(engine.next_frame_in(), kNever);

    // Frames while the time runs, and none while it stands still.
    d.say = Say::Animate;
    engine.time().set_time_scale(1.0f);
    engine.frame(kFrame);
    EXPECT_EQ(engine.next_frame_in(), 0.0);
    engine.time().set_time_scale(0.0f);
    EXPECT_EQ(engine.next_frame_in(), kNever);

    // The next frame, whatever the time does.
    d.say = Say::Wake;
    engine.frame(kFrame);
    EXPECT_EQ(engine.next_frame_in(), 0.0);
}

TEST_F(NextFrame, TheEarliestAnswerOfTheComponentsThatRunWins) {
    engine.frame(kFrame);
    waiting->wait = 0.05;
    EXPECT_EQ(engine.next_frame_in(), kNever);  // its object is inactive
    waiting->object().set_active(true);
    EXPECT_EQ(engine.next_frame_in(), 0.0);  // it has not started
    engine.frame(kFrame);
    EXPECT_DOUBLE_EQ(engine.next_frame_in(), 0.05);
    waiting->set_enabled(false);
    EXPECT_EQ(engine.next_frame_in(), kNever);
}

TEST_F(NextFrame, ScaledWaitsStopWithTheTimeScaleAndNeverOutrunOneFrame) {
    engine.frame(kFrame);
    struct Case {
        float left;
        float scale;
        double wait;
    } cases[] = {
        {0.1f, 1.0f, 0.1f},
        {2.4f, 1.0f, Component::longest_scaled_wait},  // below the frame's cap
        {0.1f, 0.5f, 2.0 * static_cast<double>(0.1f)},
        {0.1f, 0.0f, kNever},  // paused: nothing runs down
        {0.0f, 0.0f, 0.0},     // already due
        {-1.0f, 1.0f, 0.0},
    };
    countdown->armed = true;
    for (const Case& c : cases) {
        countdown->left = c.left;
        engine.time().set_time_scale(c.scale);
        EXPECT_DOUBLE_EQ(engine.next_frame_in(), c.wait) << c.left << " at scale " << c.scale;
    }
    // A frame of the wait brings the countdown exactly to its end.
    engine.time().set_time_scale(1.0f);
    countdown->left = 0.25f;
    engine.frame(static_cast<float>(engine.next_frame_in()));
    EXPECT_EQ(countdown->left, 0.0f);
}

TEST_F(NextFrame, InputAndLoadsWantTheNextFrameAtOnce) {
    engine.frame(kFrame);
    ASSERT_EQ(engine.next_frame_in(), kNever);

    engine.input().queue_key(engine::Key::Tab);
    EXPECT_EQ(engine.next_frame_in(), 0.0);
    engine.frame(kFrame);
    engine.input().queue_action([] {});
    EXPECT_EQ(engine.next_frame_in(), 0.0);
    engine.frame(kFrame);
    EXPECT_EQ(engine.next_frame_in(), kNever);

    engine.scenes().load(0);
    EXPECT_EQ(engine.next_frame_in(), 0.0);
    engine.frame(kFrame);
    engine.frame(kFrame);
    ASSERT_EQ(engine.next_frame_in(), kNever);

    engine.scenes().set_background_frames(3);
    auto op = engine.scenes().load_async(1);
    for (int i = 0; i < 10 && !op->done(); ++i) {
        EXPECT_EQ(engine.next_frame_in(), 0.0);
        engine.frame(kFrame);
    }
    EXPECT_TRUE(op->done());
    engine.frame(kFrame);
    EXPECT_EQ(engine.next_frame_in(), kNever);
}

// A store whose writes fail while `failing` says so.
class Failing : public PreferenceStore::Backend {
  public:
    explicit Failing(bool& failing) : m_failing(&failing) {}
    std::map<std::string, PreferenceStore::Value, std::less<>> load() override { return {}; }
    bool save(
        bool,
        const std::map<std::string, std::optional<PreferenceStore::Value>, std::less<>>&) override {
        return !*m_failing;
    }
    PreferenceStore::Problem problem() const override {
        return *m_failing ? PreferenceStore::Problem::DiskFull : PreferenceStore::Problem::None;
    }

  private:
    bool* m_failing;
};

TEST_F(NextFrame, UnwrittenChangesWaitForTheCommitUnlessHeldOrRetriedLater) {
    bool failing = false;
    engine.set_prefs(std::make_unique<PreferenceStore>(std::make_unique<Failing>(failing)));
    engine.frame(kFrame);
    ASSERT_EQ(engine.next_frame_in(), kNever);

    engine.prefs().set_int("a", 1);
    EXPECT_EQ(engine.next_frame_in(), 0.0);
    engine.frame(kFrame);
    EXPECT_EQ(engine.next_frame_in(), kNever);

    // A hold keeps the commit back: the changes give the game no work until it ends.
    {
        PreferenceStore::Hold hold = engine.prefs().hold();
        engine.prefs().set_int("a", 2);
        EXPECT_EQ(engine.next_frame_in(), kNever);
    }
    EXPECT_EQ(engine.next_frame_in(), 0.0);
    engine.frame(kFrame);

    // A failed commit is tried again a second later, not in every frame.
    failing = true;
    engine.prefs().set_int("a", 3);
    engine.frame(kFrame);
    ASSERT_TRUE(engine.store_failing());
    EXPECT_DOUBLE_EQ(engine.next_frame_in(), Engine::store_retry_seconds);
    engine.frame(0.4f);
    EXPECT_NEAR(engine.next_frame_in(), 0.6, 1e-6);
    failing = false;
    engine.frame(static_cast<float>(engine.next_frame_in()));
    EXPECT_FALSE(engine.store_failing());
    EXPECT_FALSE(engine.prefs().dirty());
    EXPECT_EQ(engine.next_frame_in(), kNever);
}

TEST(NextFrameAnimator, MovesWhilePlayingAndRestsOnceItsClipEnds) {
    Engine engine;
    engine::Animator* a = nullptr;
    engine.scenes().add(0, "anim", [&a](Scene& s) {
        a = &s.create("Star").add<engine::Animator>();
        engine::Keyframe from;
        engine::Keyframe to;
        to.time = 0.5f;
        to.alpha = 0.0f;
        a->add_state("fade", engine::Clip{{from, to}, false});
        a->add_state("pulse", engine::Clip{{from, to}, true});
        a->add_state("still", engine::Clip{{from}, false});
        a->add_transition(
            {"", "still", {engine::Condition{"stop", engine::Condition::Op::IsTrue, 0}}});
    });
    engine.scenes().load_now(0);
    engine.frame(kFrame);
    EXPECT_EQ(a->next_update_in(), 0.0);
    for (int i = 0; i < 40; ++i) engine.frame(kFrame);
    EXPECT_EQ(a->next_update_in(), kNever);  // faded out, and it stays so

    a->play("pulse");
    EXPECT_EQ(a->next_update_in(), 0.0);
    for (int i = 0; i < 120; ++i) engine.frame(kFrame);
    EXPECT_EQ(a->next_update_in(), 0.0);  // a loop never ends
    engine.time().set_time_scale(0.0f);
    EXPECT_EQ(a->next_update_in(), kNever);  // but it stands while the time does
    a->set_bool("stop", true);
    EXPECT_EQ(a->next_update_in(), 0.0);  // a transition is due
    engine.frame(kFrame);
    EXPECT_EQ(a->state(), "still");
    EXPECT_EQ(a->next_update_in(), kNever);
}

}  // namespace
