#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

using engine::PreferenceStore;

// Counts the saves that reach the back end.
class CountingBackend : public PreferenceStore::Backend {
  public:
    explicit CountingBackend(std::shared_ptr<int> saves) : m_saves(std::move(saves)) {}
    std::map<std::string, PreferenceStore::Value, std::less<>> load() override { return {}; }
    bool save(
        bool,
        const std::map<std::string, std::optional<PreferenceStore::Value>, std::less<>>&) override {
        ++*m_saves;
        return true;
    }

  private:
    // Shared with the fixture because the back end is moved into the store, where a test can't
    // reach it to read the count.
    std::shared_ptr<int> m_saves;
};

// A step that spans frames: writes one key a frame while its hold is open.
class Stepper : public engine::Component {
  public:
    const char* type_name() const override { return "Stepper"; }
    // The third write and the release fall in the same update, so the commit of that frame finds
    // three pending keys and no hold: one save for step1 to step3.
    void update() override {
        if (!hold.active()) return;
        engine().prefs().set_int("step" + std::to_string(++steps), 1);
        if (steps == 3) hold.release();
    }
    // Being a member, the hold ends when the component is destroyed. The scene-change test depends
    // on that.
    engine::PreferenceStore::Hold hold;
    int steps = 0;
};

class StoreHold : public ::testing::Test {
  protected:
    StoreHold() {
        engine.log().set_echo(false);
        engine.set_prefs(
            std::make_unique<PreferenceStore>(std::make_unique<CountingBackend>(saves)));
        engine.scenes().add(0, "steps", [](engine::Scene& s) { s.create("Root").add<Stepper>(); });
        engine.scenes().add(1, "other", [](engine::Scene& s) { s.create("Root"); });
        engine.scenes().load_now(0);
        // load_now makes the scene active at once, so the component is found without running a
        // frame. The pointer doesn't own it and is dangling once scene 1 has replaced scene 0.
        stepper = engine.scenes().active()->first<Stepper>();
    }

    std::shared_ptr<int> saves = std::make_shared<int>(0);
    engine::Engine engine;
    Stepper* stepper = nullptr;
};

TEST_F(StoreHold, AStepOverSeveralFramesReachesTheBackEndInOneCommit) {
    stepper->hold = engine.prefs().hold();
    EXPECT_TRUE(engine.prefs().held());
    engine.frame(0.1f);
    engine.frame(0.1f);
    EXPECT_EQ(*saves, 0);
    EXPECT_TRUE(engine.prefs().dirty());
    engine.frame(0.1f);  // the third step releases the hold; its frame commits all three
    EXPECT_EQ(*saves, 1);
    EXPECT_FALSE(engine.prefs().dirty());
    // Without a hold every frame that wrote commits again.
    engine.prefs().set_int("free", 1);
    engine.frame(0.1f);
    EXPECT_EQ(*saves, 2);
}

TEST_F(StoreHold, HoldsNestAndEndWithTheirOwners) {
    auto first = engine.prefs().hold();
    auto second = engine.prefs().hold();
    auto moved = std::move(second);
    EXPECT_FALSE(second.active());
    second.release();  // releasing a moved-from hold changes nothing
    first.release();
    first.release();
    // Three releases have been called, but just one hold has ended. If the repeated release of
    // first counted again, the hold now in moved would be lost and this would be false.
    EXPECT_TRUE(engine.prefs().held());
    engine.prefs().set_int("k", 1);
    engine.frame(0.1f);
    EXPECT_EQ(*saves, 0);
    moved = PreferenceStore::Hold();  // assigning over a hold ends it
    EXPECT_FALSE(engine.prefs().held());
    engine.frame(0.1f);
    EXPECT_EQ(*saves, 1);

    // A hold that outlives its store (a store replaced) is harmless.
    auto orphan = engine.prefs().hold();
    engine.set_prefs(std::make_unique<PreferenceStore>());
    EXPECT_FALSE(engine.prefs().held());
    orphan.release();
}

TEST_F(StoreHold, ASceneThatEndsMidStepReleasesItsHoldBeforeTheFrameCommits) {
    stepper->hold = engine.prefs().hold();
    engine.frame(0.1f);
    engine.scenes().load(1);
    // load only asked for the change; scene 0 is torn down within this frame. Its hold must end
    // before the commit step, or the pending key would wait for a later frame and the count would
    // still be 0.
    engine.frame(0.1f);
    EXPECT_EQ(engine.scenes().active_index(), 1);
    EXPECT_FALSE(engine.prefs().held());
    EXPECT_EQ(*saves, 1);
    EXPECT_FALSE(engine.prefs().dirty());
}

TEST_F(StoreHold, PauseAndQuitCommitAHeldStepOnlyWhole) {
    // Without a finisher the step cannot be made whole: a pause or a quit keeps it back.
    stepper->hold = engine.prefs().hold();
    engine.frame(0.1f);
    engine.application_pause(true);
    EXPECT_EQ(*saves, 0);
    engine.application_pause(false);
    engine.commit_store();
    EXPECT_EQ(*saves, 0);
    EXPECT_TRUE(engine.prefs().dirty());

    // With one, the rest of the step is written first and the whole step is committed; the
    // hold stays, so the step's later writes wait again.
    int finished = 0;
    stepper->hold = engine.prefs().hold([&] {
        ++finished;
        engine.prefs().set_int("step3", 1);
    });
    engine.application_pause(true);
    EXPECT_GE(finished, 1);
    EXPECT_EQ(*saves, 1);
    EXPECT_FALSE(engine.prefs().dirty());
    EXPECT_TRUE(stepper->hold.active());
    engine.application_pause(false);
    engine.frame(0.1f);  // the second step's write waits for the hold
    EXPECT_EQ(*saves, 1);
    EXPECT_TRUE(engine.prefs().dirty());
    // The finisher refers to this test's locals: let the hold go while they still exist, not
    // when the fixture's engine ends.
    stepper->hold.release();
}

TEST_F(StoreHold, TheEndOfAScenePutsTheWholeHeldStepInItsCommit) {
    stepper->hold = engine.prefs().hold([&] { engine.prefs().set_int("rest", 1); });
    engine.frame(0.1f);
    engine.scenes().load(1);
    engine.frame(0.1f);
    EXPECT_EQ(*saves, 1);
    EXPECT_EQ(engine.prefs().get_int("rest"), 1);
    EXPECT_FALSE(engine.prefs().dirty());
}

}  // namespace
