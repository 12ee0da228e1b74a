#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace {

using engine::Component;
using engine::Engine;
using engine::Label;
using engine::Object;
using engine::Scene;
using engine::Slider;

constexpr double kNever = Component::never;
constexpr float kFrame = 1.0f / 60.0f;

// Sleeps after every update, and watches what the test hands it.
class Watcher : public Component {
  public:
    const char* type_name() const override { return "Watcher"; }
    void update() override {
        ++updates;
        sleep();
    }
    void follow(const Component& c) { watch(c); }
    void follow(const Object& o) { watch(o); }
    void follow_key(const std::string& key) { watch_key(key); }
    void follow_engine() { watch(engine()); }
    void wait_real(double seconds) { wake_after(seconds); }
    int updates = 0;
};

struct ChangeNotice : ::testing::Test {
    ChangeNotice() {
        engine.log().set_echo(false);
        engine.scenes().add(0, "test", [this](Scene& s) {
            Object& root = s.create("Root");
            panel = &s.create("Panel", &root);
            Object& row = s.create("Row", panel);
            label = &row.add<Label>();
            slider = &row.add<Slider>();
            slider->set_max(10.0f);
            watcher = &root.add<Watcher>();
            other = &root.add<Watcher>();
        });
        engine.scenes().load_now(0);
        engine.frame(kFrame);
    }
    // Whether the game wants the next frame now, and then plays it.
    bool wants_frame() {
        const bool now = engine.next_frame_in() == 0.0;
        engine.frame(kFrame);
        return now;
    }
    Engine engine;
    Object* panel = nullptr;
    Label* label = nullptr;
    Slider* slider = nullptr;
    Watcher* watcher = nullptr;
    Watcher* other = nullptr;
};

TEST_F(ChangeNotice, AChangeOfAWatchedControlWakesItsWatcherForOneFrame) {
    watcher->follow(*label);
    watcher->follow(*slider);
    ASSERT_EQ(engine.next_frame_in(), kNever);

    label->set_text("7 x 8");
    EXPECT_EQ(watcher->next_update_in(), 0.0);
    EXPECT_EQ(other->next_update_in(), kNever);  // watches nothing
    const int before = watcher->updates;
    EXPECT_TRUE(wants_frame());
    EXPECT_EQ(watcher->updates, before + 1);
    EXPECT_EQ(engine.next_frame_in(), kNever);  // asleep again

    // The same text again, or a value the slider clamps to the one it holds, is no change.
    label->set_text("7 x 8");
    EXPECT_EQ(engine.next_frame_in(), kNever);
    slider->set_value(10.0f);
    EXPECT_TRUE(wants_frame());
    slider->set_value(25.0f);
    EXPECT_EQ(engine.next_frame_in(), kNever);
    slider->set_value(3.0f);
    EXPECT_EQ(engine.next_frame_in(), 0.0);
}

TEST_F(ChangeNotice, AWriteLaterInTheFrameStillWakesAWatcherThatAlreadySlept) {
    // The watcher updates before the writer in scene order: the write must not be lost.
    struct Writer : Component {
        const char* type_name() const override { return "Writer"; }
        void update() override {
            if (text != nullptr) target->set_text(text);
            text = nullptr;
            sleep();
        }
        Label* target = nullptr;
        const char* text = nullptr;
    };
    Writer& writer = watcher->object().add<Writer>();
    writer.target = label;
    watcher->follow(*label);
    engine.frame(kFrame);
    ASSERT_EQ(engine.next_frame_in(), kNever);

    writer.text = "9 x 9";
    engine.frame(kFrame);  // input would bring this frame; the write comes after the watcher
    EXPECT_EQ(engine.next_frame_in(), 0.0);
    engine.frame(kFrame);
    EXPECT_EQ(engine.next_frame_in(), kNever);
}

TEST_F(ChangeNotice, StoreKeysWakeOnlyTheirWatchersAndAClearWakesEveryOne) {
    watcher->follow_key("xp0");
    other->follow_key("level0");
    engine.prefs().set_int("xp0", 40);
    EXPECT_EQ(watcher->next_update_in(), 0.0);
    EXPECT_EQ(other->next_update_in(), kNever);
    engine.frame(kFrame);

    engine.prefs().set_int("xp0", 40);  // the value it holds
    engine.prefs().set_int("max", 500);
    EXPECT_EQ(watcher->next_update_in(), kNever);
    engine.prefs().remove("xp0");
    EXPECT_EQ(watcher->next_update_in(), 0.0);
    engine.frame(kFrame);

    engine.prefs().clear();
    EXPECT_EQ(watcher->next_update_in(), 0.0);
    EXPECT_EQ(other->next_update_in(), 0.0);
}

TEST_F(ChangeNotice, ActivityWakesWatchersOfTheObjectAndItsChildrenAndWhatCameBack) {
    Object& row = *panel->find("Row");
    watcher->follow(row);
    panel->set_active(false);  // the row goes with its parent
    EXPECT_EQ(watcher->next_update_in(), 0.0);
    engine.frame(kFrame);
    EXPECT_EQ(engine.next_frame_in(), kNever);

    // A component that shows again gets a frame to catch up, whatever it last declared.
    panel->set_active(true);
    EXPECT_EQ(watcher->next_update_in(), 0.0);
    EXPECT_EQ(label->next_update_in(), 0.0);
    engine.frame(kFrame);
    EXPECT_EQ(engine.next_frame_in(), kNever);
}

TEST_F(ChangeNotice, TheEngineAnnouncesAPauseAndAChangeOfTheTimeScale) {
    watcher->follow_engine();
    engine.time().set_time_scale(0.0f);
    EXPECT_EQ(engine.next_frame_in(), 0.0);  // a change between frames reaches the watcher
    engine.frame(kFrame);
    EXPECT_EQ(engine.next_frame_in(), kNever);

    engine.game_paused() = true;
    EXPECT_EQ(engine.next_frame_in(), 0.0);
    engine.frame(kFrame);
    EXPECT_EQ(engine.next_frame_in(), kNever);
}

TEST_F(ChangeNotice, ARealTimeWaitKeepsToTheClockWhateverTheTimeScale) {
    struct Waiter : Component {
        const char* type_name() const override { return "Waiter"; }
        // Declares once; the wait holds until it is over.
        void update() override {
            if (!armed) return;
            armed = false;
            wake_after(0.5);
        }
        bool armed = true;
    };
    watcher->object().add<Waiter>();
    engine.frame(kFrame);
    EXPECT_DOUBLE_EQ(engine.next_frame_in(), 0.5);
    engine.time().set_time_scale(0.0f);
    engine.frame(0.2f);
    EXPECT_NEAR(engine.next_frame_in(), 0.3, 1e-6);
}

}  // namespace
