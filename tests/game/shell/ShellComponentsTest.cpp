/*
 * Checks four small scene components: a timed change to scene 0, a back button to scene 0, a guard
 * that hides one object while another is shown, and a key that saves numbered screenshots. The
 * fixture registers a plain scene 0, add registers and loads the scene under test at once, and
 * frames then moves time on in fixed steps. The active scene is read after a frame has ended,
 * because a change requested during the frame waits until then.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "game/shell/checkactive.h"
#include "game/shell/screenshots.h"
#include "game/shell/uebergang.h"
#include "game/shell/zurueck.h"

namespace {

using engine::Engine;
using engine::Object;
using engine::Scene;

// An engine with a plain scene 0 (the main menu stand-in) and one scene under test at index.
struct ShellScene : ::testing::Test {
    Engine engine;

    void SetUp() override {
        engine.log().set_echo(false);
        engine.scenes().add(0, "menu", [](Scene& s) { s.create("Menu"); });
    }
    // The scene manager keeps the builder for later loads of the same index, so anything captured
    // by reference must live as long as such a load can happen. The return type is void because
    // ASSERT_TRUE leaves the function with a plain return.
    void add(int index, std::function<void(Scene&)> build) {
        engine.scenes().add(index, "under test", std::move(build));
        ASSERT_TRUE(engine.scenes().load_now(index));
    }
    void frames(int n, float dt) {
        for (int i = 0; i < n; ++i) engine.frame(dt);
    }
};

// ende holds the seconds left and falls by the frame time: from 0.5, three frames of 0.125 leave
// 0.125, and the fourth reaches 0 and loads scene 0. Steps of 0.125 are exact in binary, so
// rounding cannot shift the switch by a frame.
TEST_F(ShellScene, TransitionSwitchesHalfASecondAfterItsObjectIsActivated) {
    Object* holder = nullptr;
    game::uebergang* transition = nullptr;
    add(3, [&](Scene& s) {
        holder = &s.create("Transition");
        transition = &holder->add<game::uebergang>();
        holder->set_active(false);
    });
    EXPECT_FLOAT_EQ(transition->ende, 0.5f);

    // Inactive, it waits however long the scene runs.
    frames(40, 0.125f);
    // Five seconds have passed, ten times the delay, so a countdown on an inactive object would
    // show here.
    EXPECT_EQ(engine.scenes().active_index(), 3);

    holder->set_active(true);
    frames(3, 0.125f);
    EXPECT_EQ(engine.scenes().active_index(), 3);
    EXPECT_FLOAT_EQ(transition->ende, 0.125f);
    engine.frame(0.125f);
    EXPECT_EQ(engine.scenes().active_index(), 0);
}

// The countdown follows scaled time: 100 frames of 0.25 seconds at scale 0 take nothing off the
// 0.25 left after the first frame.
TEST_F(ShellScene, TransitionWaitsWhileTheTimeScaleIsZero) {
    game::uebergang* transition = nullptr;
    add(2, [&](Scene& s) { transition = &s.create("Transition").add<game::uebergang>(); });

    engine.frame(0.25f);
    engine.time().set_time_scale(0.0f);
    frames(100, 0.25f);
    EXPECT_EQ(engine.scenes().active_index(), 2);
    EXPECT_FLOAT_EQ(transition->ende, 0.25f);

    engine.time().set_time_scale(1.0f);
    engine.frame(0.25f);
    EXPECT_EQ(engine.scenes().active_index(), 0);
}

TEST_F(ShellScene, BackButtonLoadsTheMainMenu) {
    game::zurueck* back = nullptr;
    add(4, [&](Scene& s) { back = &s.create("Back").add<game::zurueck>(); });
    // The reported name has the ü that the C++ class name writes as ue, so the two spellings are
    // not interchangeable.
    EXPECT_STREQ(back->type_name(), "zurück");

    engine::Fields fields;
    back->declare(fields);
    ASSERT_NE(fields.operation("menue"), nullptr);
    EXPECT_TRUE(fields.operation("menue")->call({}));
    EXPECT_EQ(engine.scenes().active_index(), 4);  // a direct load waits for the frame's end
    engine.frame(0.1f);
    EXPECT_EQ(engine.scenes().active_index(), 0);
}

// What counts is whether the first panel is really visible, parents included: its own flag under a
// hidden parent does not hide the second. The guard only hides, so a second panel that starts
// hidden stays hidden.
TEST_F(ShellScene, PanelGuardHidesSecondPanelOnlyWhileFirstIsShown) {
    struct Case {
        const char* name;
        bool start_self, start_parent, start2;
        bool start2_after;
    };
    const Case cases[] = {
        {"first shown hides second", true, true, true, false},
        {"first hidden leaves second shown", false, true, true, true},
        {"first hidden by its parent leaves second shown", true, false, true, true},
        {"never shows the second", false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object* start2 = nullptr;
        // Takes the place of the fixture's menu at index 0, with a fresh builder for each case.
        add(0, [&](Scene& s) {
            Object& parent = s.create("Parent");
            Object& start = s.create("Start", &parent);
            start2 = &s.create("Start2");
            auto& guard = s.create("Guard").add<game::checkactive>();
            guard.start = &start;
            guard.start2 = start2;
            start.set_active(c.start_self);
            parent.set_active(c.start_parent);
            start2->set_active(c.start2);
        });
        frames(3, 0.1f);
        EXPECT_EQ(start2->active_self(), c.start2_after);
    }
}

TEST_F(ShellScene, KeyASavesNumberedDoubleSizeScreenshotsCountingFromZeroPerSceneStart) {
    auto recorder = std::make_unique<engine::RecordingScreenshot>();
    // The engine takes ownership in the next line, so a plain pointer is kept for reading the
    // recorded shots.
    auto* shots = recorder.get();
    engine.set_screenshot(std::move(recorder));
    add(3, [](Scene& s) { s.create("Tools").add<game::screenshots>(); });

    for (int i = 0; i < 3; ++i) {
        engine.input().queue_key(engine::Key::A);
        engine.frame(0.1f);
        engine.frame(0.1f);  // no key: nothing more
    }
    ASSERT_EQ(shots->shots.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(shots->shots[i].file_name, "Screenshot" + std::to_string(i) + ".png");
        EXPECT_EQ(shots->shots[i].multiplier, 2);
    }
    // Each shot is also reported as an event that carries the file name and the multiplier.
    EXPECT_EQ(engine.events().take(), (std::vector<std::string>{"screenshot Screenshot0.png x2",
                                                                "screenshot Screenshot1.png x2",
                                                                "screenshot Screenshot2.png x2"}));

    // Other keys take no picture; a new start of the scene counts from 0 again.
    engine.input().queue_key(engine::Key::Space);
    engine.frame(0.1f);
    // The count belongs to the component, so building the scene anew starts it at 0. Three earlier
    // shots and this one make four, which also shows that Space added none.
    ASSERT_TRUE(engine.scenes().load_now(3));
    engine.input().queue_key(engine::Key::A);
    engine.frame(0.1f);
    ASSERT_EQ(shots->shots.size(), 4u);
    EXPECT_EQ(shots->shots[3].file_name, "Screenshot0.png");
}

}  // namespace
