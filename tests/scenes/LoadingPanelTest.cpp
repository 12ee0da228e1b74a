#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/shell/load.h"
#include "game/state/Progress.h"
#include "scenes/Catalogue.h"
#include "scenes/Kit.h"
#include "scenes/LoadingPanel.h"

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
    game::load& component() { return *loader->get<game::load>(); }
    std::string caption() {
        return loader->find("LoadingPanel/Caption")->get<engine::Label>()->text();
    }
};

TEST_F(LoadingPanelScene, ArmedPanelTakesALevelStartAndShowsItsProgress) {
    engine.prefs().set_int(game::keys::sprache, 2);
    engine.scenes().set_background_frames(2);
    start(2);
    ASSERT_NE(loader->get<game::load>(), nullptr);
    Object* panel = component().loadingscreen;
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->active_self());
    // The caption is translated at scene start, before the panel ever shows.
    EXPECT_EQ(caption(), "LOADING");

    engine.prefs().set_int(game::keys::load2, 2);
    engine.frame(0.1f);
    EXPECT_TRUE(panel->active_self());
    EXPECT_EQ(engine.prefs().get_int(game::keys::load2), 1);
    EXPECT_EQ(component().progresstext->text(), "0 %");
    engine.frame(0.1f);
    EXPECT_EQ(component().progresstext->text(), "50 %");
    EXPECT_FLOAT_EQ(component().slider->value(), 0.5f);
    for (int i = 0; i < 5 && engine.scenes().active_index() != 1; ++i) engine.frame(0.1f);
    EXPECT_EQ(engine.scenes().active_index(), 1);
}

TEST_F(LoadingPanelScene, UnarmedPanelStaysHiddenAndGermanCaptionStays) {
    engine.prefs().set_int(game::keys::sprache, 1);
    start(0);
    EXPECT_EQ(caption(), "LADEN");
    engine.prefs().set_int(game::keys::load2, 2);
    for (int i = 0; i < 5; ++i) engine.frame(0.1f);
    EXPECT_FALSE(component().loadingscreen->active_self());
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
    level->get<engine::Button>()->press();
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
