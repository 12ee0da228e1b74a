/*
 * Drives the notice that tells the player progress cannot be saved, using a store whose back end
 * fails on demand. The fixture and the back end share one FlakyState: a test changes the problem
 * there, the store meets it at its next save, and the banner in the loaded scene shows the
 * matching text. The same state counts the save attempts, so a test can also check how often the
 * store retries. A test that needs failures must call use_flaky_store before it loads a scene; the
 * first test leaves the fixture's own store in place.
 */
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/prefs/PreferenceStore.h"
#include "scenes/Catalogue.h"
#include "tests/scenes/support/MenuScenes.h"
#include "tests/support/Look.h"

namespace {

using engine::PreferenceStore;
using Problem = PreferenceStore::Problem;

// A back end whose writes fail for a chosen reason, and that counts its tries.
struct FlakyState {
    // Read at every save and every problem() call, so a change made in the middle of a test takes
    // effect without a new store.
    Problem problem = Problem::None;
    bool read_only_from_the_start = false;
    // Counts failed and successful saves alike, and is not reset; tests compare it with an earlier
    // reading.
    int tries = 0;
};

// The store owns this object through a unique_ptr, so the test cannot keep hold of it easily; what
// the test needs to steer or read lives in the shared state instead.
class FlakyBackend : public PreferenceStore::Backend {
  public:
    explicit FlakyBackend(std::shared_ptr<FlakyState> state) : m_state(std::move(state)) {}
    std::map<std::string, PreferenceStore::Value, std::less<>> load() override {
        // The same four values come back at each load, whatever was saved before. level0 = 7
        // stands for earlier progress that must stay readable while saving fails.
        return {{"anfang", PreferenceStore::Value{2}},
                {"anfang3", PreferenceStore::Value{2}},
                {"sprache", PreferenceStore::Value{2}},
                {"level0", PreferenceStore::Value{7}}};
    }
    // Drops the changes it is given and only reports a result. The result comes from the same
    // field as problem(), so a failed save and its reason cannot disagree.
    bool save(
        bool,
        const std::map<std::string, std::optional<PreferenceStore::Value>, std::less<>>&) override {
        ++m_state->tries;
        return m_state->problem == Problem::None;
    }
    Problem problem() const override { return m_state->problem; }
    std::string problem_text() const override { return "\"test\" cannot be written"; }

  private:
    std::shared_ptr<FlakyState> m_state;
};

class StoreBannerScene : public MenuScenes {
  protected:
    void use_flaky_store() {
        engine.set_prefs(std::make_unique<PreferenceStore>(std::make_unique<FlakyBackend>(state)));
    }
    bool banner_shown() { return object("StoreNotice/Banner").active_in_hierarchy(); }
    // Takes the bare name of a child of the banner: "DiskFull" becomes
    // "StoreNotice/Banner/DiskFull".
    bool text_shown(const char* name) {
        return object(std::string("StoreNotice/Banner/") + name).active_in_hierarchy();
    }
    // Shared with the back end, so it stays valid for the test even if the engine drops the store.
    std::shared_ptr<FlakyState> state = std::make_shared<FlakyState>();
};

TEST_F(StoreBannerScene, EveryScreenHasTheBannerHiddenWhileProgressIsSaved) {
    for (int index : {scenes::kMainMenu, scenes::kLevelRun, scenes::kLevelMapPhone,
                      scenes::kModeSelection, scenes::kDailyChallenge, scenes::kLevelMapTablet}) {
        load(index);
        frames(2);
        EXPECT_FALSE(banner_shown()) << index;
        // A hidden banner alone would not show that the scene can tell of a problem, so the
        // component itself is looked up as well.
        EXPECT_NE(look::first(scene(), "StoreBanner"), nullptr) << index;
    }
}

TEST_F(StoreBannerScene, AReadOnlyStoreIsToldOnceInPlainWordsWhileItsProgressShows) {
    // Set before the store is made, so the problem is already there when the first scene loads and
    // no failed write is needed to bring the banner up.
    state->problem = Problem::ReadOnly;
    use_flaky_store();
    load(scenes::kMainMenu);
    frames(1);
    ASSERT_TRUE(banner_shown());
    EXPECT_TRUE(text_shown("ReadOnly"));
    EXPECT_FALSE(text_shown("DiskFull"));
    EXPECT_EQ(text("StoreNotice/Banner/ReadOnly"),
              "Your progress cannot be saved: the progress file is read-only.");
    // The child's progress is on the screen all the same.
    EXPECT_EQ(prefs().get_int("level0"), 7);
    // Across a scene switch the notice goes on, then ends after its time, paused or not.
    load(scenes::kModeSelection);
    // The two waits bracket the end of the notice: it must still show 240 frames after the switch
    // and be gone after 540.
    frames(60 * 4);
    EXPECT_TRUE(banner_shown());
    frames(60 * 5);
    EXPECT_FALSE(banner_shown());
    // Once a session: the next screens do not tell again.
    load(scenes::kMainMenu);
    frames(60);
    EXPECT_FALSE(banner_shown());
}

TEST_F(StoreBannerScene, ATapOnTheBannerClosesIt) {
    state->problem = Problem::NoFile;
    use_flaky_store();
    load(scenes::kLevelRun);
    frames(1);
    ASSERT_TRUE(banner_shown());
    EXPECT_TRUE(text_shown("NoFile"));
    press("StoreNotice/Banner");
    // Checked with no frame in between, so the tap itself has to hide the banner. The problem
    // remains NoFile, which is why the next load can show that a closed notice does not return.
    EXPECT_FALSE(banner_shown());
    load(scenes::kMainMenu);
    frames(2);
    EXPECT_FALSE(banner_shown());
}

TEST_F(StoreBannerScene, AFullDiskIsToldWhenACommitFailsAndTheBannerGoesWhenSpaceComesBack) {
    use_flaky_store();
    load(scenes::kMainMenu);
    frames(2);
    EXPECT_FALSE(banner_shown());
    state->problem = Problem::DiskFull;
    // Read before the write, so the first failing commit counts too. The 1 + 1 + 180 frames that
    // follow give about four tries at one a second, inside the limits of 3 and 5; a try in each
    // frame would give about 182.
    const int tries_before = state->tries;
    prefs().set_int("xp0", 40);
    frames(1);  // the commit of this frame fails
    frames(1);
    ASSERT_TRUE(banner_shown());
    EXPECT_TRUE(text_shown("DiskFull"));
    // Tried about once a second while it fails, not in every frame.
    frames(60 * 3);
    EXPECT_GE(state->tries - tries_before, 3);
    EXPECT_LE(state->tries - tries_before, 5);
    // The failed change must stay pending, or there would be nothing left to save once the disk
    // has room again.
    EXPECT_TRUE(prefs().dirty());
    state->problem = Problem::None;
    // A little more than the sixty or so frames between two tries, so a retry falls inside the
    // wait. No new write is made: the store has to save the old change by itself.
    frames(70);
    EXPECT_FALSE(prefs().dirty());
    EXPECT_FALSE(banner_shown());
}

}  // namespace
