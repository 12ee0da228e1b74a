#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/state/Progress.h"
#include "scenes/Catalogue.h"
#include "scenes/Kit.h"
#include "scenes/LoadingPanel.h"
#include "tests/support/Look.h"

namespace {

using engine::Engine;
using engine::Object;
using engine::Scene;

struct LoadingPanelScene : ::testing::Test {
    Engine engine;
    Object* loader = nullptr;

    void SetUp() override {
        engine.log().set_echo(false);
        engine.scenes().add(1, "run", [](Scene& s) { kit::canvas(s); });
    }
    void start(int arm) {
        engine.scenes().add(3, "with panel", [this, arm](Scene& s) {
            auto& root = kit::canvas(s);
            loader = &scenes::loading_panel(s, root, arm);
        });
        ASSERT_TRUE(engine.scenes().load_now(3));
    }
    engine::Component& component() { return *look::on(*loader, "load"); }
    std::string caption() { return look::text(*loader->find("LoadingPanel/Caption")); }
    Object* part(std::string_view field) { return look::get_object(component(), field); }
};

TEST_F(LoadingPanelScene, ArmedPanelTakesALevelStartAndShowsItsProgress) {
    engine.prefs().set_int(game::keys::sprache, 2);
    engine.scenes().set_background_frames(2);
    start(2);
    ASSERT_NE(look::on(*loader, "load"), nullptr);
    Object* panel = part("loadingscreen");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->active_self());
    // The caption is translated at scene start, before the panel ever shows.
    EXPECT_EQ(caption(), "LOADING");

    engine.prefs().set_int(game::keys::load2, 2);
    engine.frame(0.1f);
    EXPECT_TRUE(panel->active_self());
    EXPECT_EQ(engine.prefs().get_int(game::keys::load2), 1);
    EXPECT_EQ(look::text(*part("progresstext")), "0 %");
    engine.frame(0.1f);
    EXPECT_EQ(look::text(*part("progresstext")), "50 %");
    EXPECT_FLOAT_EQ(look::slider_value(*part("slider")), 0.5f);
    for (int i = 0; i < 5 && engine.scenes().active_index() != 1; ++i) engine.frame(0.1f);
    EXPECT_EQ(engine.scenes().active_index(), 1);
}

TEST_F(LoadingPanelScene, UnarmedPanelStaysHiddenAndGermanCaptionStays) {
    engine.prefs().set_int(game::keys::sprache, 1);
    start(0);
    EXPECT_EQ(caption(), "LADEN");
    engine.prefs().set_int(game::keys::load2, 2);
    for (int i = 0; i < 5; ++i) engine.frame(0.1f);
    EXPECT_FALSE(part("loadingscreen")->active_self());
    EXPECT_EQ(engine.prefs().get_int(game::keys::load2), 2);
    EXPECT_EQ(engine.scenes().active_index(), 3);
}

}  // namespace

// A level started from the map draws no frame of the run before the loading panel: the panel
// shows from the run's start hooks, and the frame then takes the request.
TEST(LoadingPanelLevelStart, TheRunsFirstFrameIsCoveredByTheLoadingPanel) {
    Engine engine;
    engine.log().set_echo(false);
    scenes::register_all(engine.scenes());
    engine.prefs().set_int(game::keys::modus, 2);
    ASSERT_TRUE(engine.scenes().load_now(scenes::kLevelMapPhone));
    Object* level = engine.scenes().active()->find("Canvas/Tiers/Easy/Levels/1");
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(look::press(*level));
    // The switch happens in the frame; what that frame draws is the run as it started.
    engine.frame(1.0f / 60.0f);
    ASSERT_EQ(engine.scenes().active_index(), scenes::kLevelRun);
    Object* panel = engine.scenes().active()->find("Canvas/Loader/LoadingPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->active_in_hierarchy());
    engine.frame(1.0f / 60.0f);
    EXPECT_TRUE(panel->active_in_hierarchy());
    EXPECT_EQ(engine.prefs().get_int(game::keys::load2), 1);

    // The run loaded behind the panel starts with nothing pending and shows no panel.
    for (int i = 0;
         i < 120 && engine.scenes().active()->find("Canvas/Loader/LoadingPanel") == panel; ++i) {
        engine.frame(1.0f / 60.0f);
    }
    Object* again = engine.scenes().active()->find("Canvas/Loader/LoadingPanel");
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->active_in_hierarchy());
}
