/*
 * Pins down the order in which the engine calls component hooks, and how scene loads, pauses, time
 * and input fit into a frame. Recorder components append each hook to one shared journal, and the
 * tests compare that journal with the exact sequence they expect. SceneFixture only registers its
 * scenes; a test loads one, usually clears the journal, and then plays frames by hand. The tests
 * after the fixture's own build what they need themselves and cover the clock, input, object
 * placement and the limits on kept log and event lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

using engine::Component;
using engine::Engine;
using engine::Object;
using engine::Scene;

// Writes every hook it gets into a shared journal, as "name:hook".
class Recorder : public Component {
  public:
    // The journal is kept by pointer and shared by all recorders, which is what makes the order
    // between components visible.
    Recorder(std::vector<std::string>& journal, std::string name)
        : m_journal(&journal), m_name(std::move(name)) {}
    const char* type_name() const override { return "Recorder"; }
    void awake() override { m_journal->push_back(m_name + ":awake"); }
    void start() override { m_journal->push_back(m_name + ":start"); }
    void update() override {
        m_journal->push_back(m_name + ":update");
        // Runs after the entry is written, so whatever the callback sets off appears in the
        // journal behind this update.
        if (on_update) on_update();
    }
    void on_application_pause(bool paused) override {
        m_journal->push_back(m_name + (paused ? ":pause" : ":resume"));
    }
    std::function<void()> on_update;

  private:
    std::vector<std::string>* m_journal;
    std::string m_name;
};

struct SceneFixture : ::testing::Test {
    Engine engine;
    std::vector<std::string> journal;
    Recorder* a = nullptr;
    Recorder* b = nullptr;
    Recorder* c = nullptr;
    Recorder* hidden = nullptr;
    Recorder* off = nullptr;
    Object* hidden_object = nullptr;

    // The builders run when a scene is loaded, not here, so the recorder pointers stay null until
    // a test loads scene 0. Scene order is Root, Child, Hidden, Second.
    void SetUp() override {
        engine.log().set_echo(false);
        engine.scenes().add(0, "lifecycle", [this](Scene& s) {
            Object& root = s.create("Root");
            a = &root.add<Recorder>(journal, "a");
            Object& child = s.create("Child", &root);
            b = &child.add<Recorder>(journal, "b");
            hidden_object = &s.create("Hidden", &root);
            // Deactivated before the recorder is added, so that "hidden" has not had its awake
            // when a test begins.
            hidden_object->set_active(false);
            hidden = &hidden_object->add<Recorder>(journal, "hidden");
            Object& second = s.create("Second");
            c = &second.add<Recorder>(journal, "c");
            off = &second.add<Recorder>(journal, "off");
            // Only the component is disabled; its object stays active, so "off" still gets awake
            // at the load but neither start nor update.
            off->set_enabled(false);
        });
        engine.scenes().add(
            1, "other", [this](Scene& s) { s.create("Other").add<Recorder>(journal, "other"); });
        engine.scenes().add(
            2, "third", [this](Scene& s) { s.create("Third").add<Recorder>(journal, "third"); });
    }
};

using Journal = std::vector<std::string>;

TEST_F(SceneFixture, StartsEveryActiveComponentInSceneOrderAwakeBeforeStart) {
    ASSERT_TRUE(engine.scenes().load_now(0));
    // A load makes two passes: every awake comes before the first start, so a start may rely on
    // what other active components set up in awake.
    EXPECT_EQ(journal, (Journal{"a:awake", "b:awake", "c:awake", "off:awake", "a:start", "b:start",
                                "c:start"}));
    journal.clear();
    engine.frame(1.0f / 60);
    EXPECT_EQ(journal, (Journal{"a:update", "b:update", "c:update"}));
}

TEST_F(SceneFixture, InactiveObjectGetsAwakeOnActivationAndStartBeforeItsFirstUpdate) {
    engine.scenes().load_now(0);
    journal.clear();
    hidden_object->set_active(true);
    // Awake comes from within set_active, before any frame is played; start waits for the next
    // update pass.
    EXPECT_EQ(journal, (Journal{"hidden:awake"}));
    journal.clear();
    engine.frame(0.1f);
    EXPECT_EQ(journal,
              (Journal{"a:update", "b:update", "hidden:start", "hidden:update", "c:update"}));
    journal.clear();
    hidden_object->set_active(false);
    hidden_object->set_active(true);
    EXPECT_TRUE(journal.empty()) << "hooks run once per component";
}

TEST_F(SceneFixture, WhatAPassAddsTakesPartFromTheNextPassInSceneOrder) {
    engine.scenes().load_now(0);
    Scene& scene = *engine.scenes().active();
    // During a's update: a new object under Root (after Child and Hidden in scene order) and
    // a second recorder on Child.
    Object* root = scene.find("Root");
    Object* child = scene.find("Root/Child");
    bool added = false;
    a->on_update = [&] {
        // The callback runs again in the second frame; without this guard it would add another
        // pair and spoil the expected journal.
        if (added) return;
        added = true;
        scene.create("Late", root).add<Recorder>(journal, "late");
        child->add<Recorder>(journal, "b2");
    };
    engine.frame(0.1f);
    // Drops the frame that did the adding, so the check below covers only the pass after it.
    // There, unlike at a load, each newcomer gets awake, start and update in a row at its own
    // place in the order.
    journal.clear();
    engine.frame(0.1f);
    EXPECT_EQ(journal, (Journal{"a:update", "b:update", "b2:awake", "b2:start", "b2:update",
                                "late:awake", "late:start", "late:update", "c:update"}));
    // Five recorders from the builder plus "late" and "b2": all counts inactive and disabled ones
    // too.
    EXPECT_EQ(scene.all<Recorder>().size(), 7u);
}

TEST_F(SceneFixture, DisabledComponentStartsWhenFirstEnabled) {
    engine.scenes().load_now(0);
    engine.frame(0.1f);
    journal.clear();
    off->set_enabled(true);
    engine.frame(0.1f);
    // No awake shows up for "off", because it already had that at the load; only the start was
    // held back.
    EXPECT_EQ(journal, (Journal{"a:update", "b:update", "c:update", "off:start", "off:update"}));
}

TEST_F(SceneFixture, ApplicationPauseReachesActiveEnabledComponentsOnceAndCommitsTheStore) {
    engine.scenes().load_now(0);
    journal.clear();
    engine.prefs().set_int("k", 1);
    engine.application_pause(true);
    // The repeated call changes nothing, so each recorder notes a single pause.
    engine.application_pause(true);
    // No frame has run since set_int, so it was the pause itself that committed the change.
    EXPECT_FALSE(engine.prefs().dirty());
    engine.application_pause(false);
    EXPECT_EQ(journal,
              (Journal{"a:pause", "b:pause", "c:pause", "a:resume", "b:resume", "c:resume"}));
    EXPECT_FALSE(engine.application_paused());
}

TEST_F(SceneFixture, DirectLoadAppliesAfterThePassAndTheLastRequestWins) {
    engine.scenes().load_now(0);
    a->on_update = [this] {
        engine.scenes().load(1);
        engine.scenes().load(2);
    };
    journal.clear();
    engine.frame(0.1f);
    // The rest of the frame still runs, then the last request's scene starts.
    EXPECT_EQ(journal, (Journal{"a:update", "b:update", "c:update", "third:awake", "third:start"}));
    EXPECT_EQ(engine.scenes().active_index(), 2);
}

TEST_F(SceneFixture, ReloadBuildsTheActiveSceneAnew) {
    engine.scenes().load_now(1);
    Scene* before = engine.scenes().active();
    (void)before;
    journal.clear();
    engine.scenes().reload();
    engine.frame(0.1f);
    // The first entry is from the old recorder, which still gets its update; the other two come
    // from the one that replaces it.
    EXPECT_EQ(journal, (Journal{"other:update", "other:awake", "other:start"}));
    EXPECT_EQ(engine.scenes().active_index(), 1);
}

TEST_F(SceneFixture, BackgroundLoadRisesToNineTenthsThenReplacesTheScene) {
    engine.scenes().load_now(0);
    // With 3 background frames, progress is 0.3 after the first and 0.9 after the third. The swap
    // takes a fourth frame, and until then the old scene stays active.
    engine.scenes().set_background_frames(3);
    auto op = engine.scenes().load_async(1);
    std::vector<float> seen;
    for (int i = 0; i < 3; ++i) {
        engine.frame(0.1f);
        seen.push_back(op->progress());
        EXPECT_FALSE(op->done());
        EXPECT_EQ(engine.scenes().active_index(), 0);
    }
    EXPECT_FLOAT_EQ(seen[0], 0.3f);
    EXPECT_FLOAT_EQ(seen[2], 0.9f);
    engine.frame(0.1f);
    EXPECT_TRUE(op->done());
    EXPECT_EQ(engine.scenes().active_index(), 1);
}

TEST_F(SceneFixture, UnknownIndexIsRefusedWithAnErrorLine) {
    EXPECT_FALSE(engine.scenes().load_now(9));
    // Nothing was loaded before, and the refused index leaves it so: -1 stands for no active
    // scene.
    EXPECT_EQ(engine.scenes().active_index(), -1);
    auto lines = engine.log().take_lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, engine::Log::Level::Error);
}

TEST(Time, ScaledTimeStopsAtScaleZeroAndIsCappedAfterAStall) {
    engine::Time t;
    t.begin_frame(0.5f);
    // Scaled time is capped at a third of a second, so a 0.5 s stall moves the game by 1/3 s,
    // while unscaled time reports the full 0.5 s.
    EXPECT_FLOAT_EQ(t.delta_time(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(t.unscaled_delta_time(), 0.5f);
    t.set_time_scale(0.0f);
    t.begin_frame(0.1f);
    EXPECT_EQ(t.delta_time(), 0.0f);
    EXPECT_FLOAT_EQ(t.unscaled_delta_time(), 0.1f);
    t.set_time_scale(0.5f);
    t.begin_frame(0.1f);
    // Half speed turns a frame of 0.1 s into 0.05 s.
    EXPECT_FLOAT_EQ(t.delta_time(), 0.05f);
}

TEST(Input, KeysAndActionsArriveAtTheStartOfTheNextFrameOnly) {
    Engine engine;
    bool key_seen_in_update = false;
    int actions = 0;
    struct Probe : Component {
        const char* type_name() const override { return "Probe"; }
        // Input is taken in before the update pass, so a key queued between frames is down here
        // for exactly one frame.
        void update() override { seen = engine().input().key_down(engine::Key::A); }
        bool seen = false;
    };
    Probe* probe = nullptr;
    engine.scenes().add(0, "probe", [&](Scene& s) { probe = &s.create("P").add<Probe>(); });
    engine.scenes().load_now(0);
    engine.input().queue_key(engine::Key::A);
    engine.input().queue_action([&] { ++actions; });
    // Queuing alone runs nothing; the action waits for the frame.
    EXPECT_EQ(actions, 0);
    engine.frame(0.1f);
    key_seen_in_update = probe->seen;
    EXPECT_TRUE(key_seen_in_update);
    EXPECT_EQ(actions, 1);
    engine.frame(0.1f);
    EXPECT_FALSE(probe->seen);
    EXPECT_EQ(actions, 1);
}

TEST(ObjectTree, PlacementFollowsParentsAndPathsFindObjects) {
    Engine engine;
    Scene scene(engine, 0);
    Object& root = scene.create("Canvas");
    Object& panel = scene.create("Panel", &root);
    Object& leaf = scene.create("Leaf", &panel);
    root.set_local_position({100, 50, 0});
    panel.set_local_scale({2, 2, 1});
    panel.set_local_position({10, 10, 0});
    leaf.set_local_position({5, -5, 0});
    // The parent's scale applies to the child's offset, then the positions add up: x is 100 + 10 +
    // 2 * 5 = 120, and y is 50 + 10 - 2 * 5 = 50.
    EXPECT_FLOAT_EQ(leaf.position().x, 100 + 10 + 2 * 5);
    EXPECT_FLOAT_EQ(leaf.position().y, 50 + 10 - 2 * 5);
    EXPECT_FLOAT_EQ(leaf.world_scale().x, 2);
    // Sets the world position: under a panel at (110, 60) with scale 2, that means a local
    // position of (-55, -30).
    leaf.set_position({0, 0, 0});
    EXPECT_FLOAT_EQ(leaf.position().x, 0);
    EXPECT_EQ(scene.find("Canvas/Panel/Leaf"), &leaf);
    EXPECT_EQ(scene.find("Canvas/Nope"), nullptr);
    EXPECT_EQ(leaf.path(), "Canvas/Panel/Leaf");
    EXPECT_EQ(panel.child(0), &leaf);
    EXPECT_EQ(panel.child(1), nullptr);
    panel.set_active(false);
    // Deactivating a parent leaves the child's own flag alone; only the answer for the hierarchy
    // changes.
    EXPECT_TRUE(leaf.active_self());
    EXPECT_FALSE(leaf.active_in_hierarchy());
}

}  // namespace

namespace {

TEST(Log, SinkKeepsTheNewestLinesOnly) {
    engine::Log log;
    log.set_echo(false);
    for (std::size_t i = 0; i < engine::Log::max_kept_lines + 5; ++i) log.info(std::to_string(i));
    log.error("last");
    auto lines = log.take_lines();
    EXPECT_LE(lines.size(), engine::Log::max_kept_lines);
    EXPECT_EQ(lines.back().text, "last");
    EXPECT_EQ(lines.back().level, engine::Log::Level::Error);
    // The loop's last number is max_kept_lines + 4, and it sits just before the error, so it was
    // the old end that was dropped.
    EXPECT_EQ(std::stoul(lines[lines.size() - 2].text), engine::Log::max_kept_lines + 4);
    // Taking the lines also empties the sink.
    EXPECT_TRUE(log.take_lines().empty());
}

}  // namespace

namespace {

TEST(EventLog, KeepsTheNewestLinesOnly) {
    engine::EventLog events;
    for (std::size_t i = 0; i < engine::EventLog::max_kept_lines + 3; ++i) {
        events.add("play " + std::to_string(i));
    }
    auto lines = events.take();
    EXPECT_LE(lines.size(), engine::EventLog::max_kept_lines);
    // Counting starts at 0, so the last of max_kept_lines + 3 events carries the number
    // max_kept_lines + 2.
    EXPECT_EQ(lines.back(), "play " + std::to_string(engine::EventLog::max_kept_lines + 2));
}

}  // namespace
