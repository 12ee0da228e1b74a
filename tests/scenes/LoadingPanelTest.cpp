#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/shell/load.h"
#include "game/state/Progress.h"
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
