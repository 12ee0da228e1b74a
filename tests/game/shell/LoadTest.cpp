/*
 * Checks a loader that loads a scene in the background and shows the progress on a panel. The
 * functions that turn progress into a bar value and a percent text are tested first, without an
 * engine. The fixture then builds a menu scene and a target scene 1, and a load is requested
 * through the loadlevel operation or by writing 2 to a preference key, which an armed loader sets
 * to 1 when it takes the request. Loads advance only as frames run. The fixture's arm value must
 * be set before start_menu, because the builder copies it into the loader.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/shell/load.h"
#include "game/state/Progress.h"

namespace {

using engine::Engine;
using engine::Object;
using engine::Scene;
using game::load;

// The bar shows progress / 0.9 held between 0 and 1, so a progress of 0.9 already counts as
// complete and 0.45 gives 0.5 and "50 %". The text drops the fraction: 0.8999 gives 0.99989 and
// "99 %", so 100 does not appear early.
TEST(LoadProgress, BarAndPercentFollowProgressOverNinePointsCutTowardZero) {
    struct Case {
        float progress;
        float bar;
        const char* text;
    };
    // NaN has its own case because it fails every ordered comparison, so a simple clamp could let
    // it through to the integer conversion. It must read as 0, like a negative progress.
    const Case cases[] = {
        {0.0f, 0.0f, "0 %"},
        {0.45f, 0.5f, "50 %"},
        {0.8999f, 0.99988889f, "99 %"},
        {0.9f, 1.0f, "100 %"},
        {0.95f, 1.0f, "100 %"},
        {1.0f, 1.0f, "100 %"},
        {0.009f, 0.01f, "1 %"},
        {0.0089f, 0.00988889f, "0 %"},
        {-0.2f, 0.0f, "0 %"},
        {std::numeric_limits<float>::quiet_NaN(), 0.0f, "0 %"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        EXPECT_NEAR(load::bar_value(c.progress), c.bar, 1e-6f);
        EXPECT_EQ(load::percent_text(c.progress), c.text);
    }
}

// The platform reports k/n of 0.9 after k of n steps; float rounding of that value must
// never show one percent less than the step reached (0.27 / 0.9 is 0.29999998 in floats).
TEST(LoadProgress, EvenStepsShowTheirExactWholePercent) {
    // Integer division gives the reference: 1 of 3 steps is 100 * 1 / 3 = 33. Each pair is
    // computed in two orders because their roundings can differ in the last bit. 3 of 10 steps is
    // the 0.27 named above and must read 30, not 29.
    for (int n = 1; n <= 40; ++n) {
        for (int k = 0; k <= n; ++k) {
            const float engine_style = 0.9f * static_cast<float>(k) / static_cast<float>(n);
            const float share_style = 0.9f * (static_cast<float>(k) / static_cast<float>(n));
            const std::string expected = std::to_string(100 * k / n) + " %";
            EXPECT_EQ(load::percent_text(engine_style), expected) << k << "/" << n;
            EXPECT_EQ(load::percent_text(share_style), expected) << k << "/" << n;
        }
    }
}

// Notes what the loading panel shows at the end of each per-frame pass (it sits after the
// loader in scene order), including the last pass before the new scene replaces the old one.
class Watcher : public engine::Component {
  public:
    const char* type_name() const override { return "Watcher"; }
    void update() override {
        // Only percent is tested for null, so a watcher that has a label needs bar, shown and bars
        // set as well.
        if (percent == nullptr) return;
        shown->push_back(percent->text());
        bars->push_back(bar->value());
    }
    engine::Label* percent = nullptr;
    engine::Slider* bar = nullptr;
    // The records live in the fixture, so they outlast the menu scene that the watcher belongs to.
    std::vector<std::string>* shown = nullptr;
    std::vector<float>* bars = nullptr;
};

// A marker for the scene a load arrives in.
class Arrived : public engine::Component {
  public:
    const char* type_name() const override { return "Arrived"; }
};

struct LoaderScene : ::testing::Test {
    Engine engine;
    load* loader = nullptr;
    Object* panel = nullptr;
    engine::Slider* bar = nullptr;
    engine::Label* percent = nullptr;
    // Copied into the loader's laden each time the menu scene is built. 2 arms the loader; the
    // other values tested leave it unarmed.
    int arm = 2;
    std::vector<std::string> shown;
    std::vector<float> bars;

    void SetUp() override {
        engine.log().set_echo(false);
        engine.scenes().add(0, "menu", [this](Scene& s) {
            Object& root = s.create("Root");
            panel = &s.create("Panel", &root);
            bar = &s.create("Bar", panel).add<engine::Slider>();
            percent = &s.create("Percent", panel).add<engine::Label>("0 %");
            // Starts hidden, so a visible panel later proves that the loader opened it.
            panel->set_active(false);
            loader = &s.create("Loader", &root).add<load>();
            loader->loadingscreen = panel;
            loader->slider = bar;
            loader->progresstext = percent;
            loader->laden = arm;
            auto& w = s.create("Watcher", &root).add<Watcher>();
            w.percent = percent;
            w.bar = bar;
            w.shown = &shown;
            w.bars = &bars;
        });
        engine.scenes().add(1, "run", [](Scene& s) { s.create("Run").add<Arrived>(); });
    }

    void start_menu() { ASSERT_TRUE(engine.scenes().load_now(0)); }
    // A request key holds 2 while pending and 1 once taken. After the preferences are cleared, a
    // key nobody wrote reads 0.
    std::int32_t key(const char* k) { return engine.prefs().get_int(k); }
    // Runs frames until the level run arrives or limit frames have passed.
    bool arrives_within(int limit) {
        // The limit ends the wait for a load that does not come, so a failing case cannot hang the
        // test.
        for (int i = 0; i < limit && engine.scenes().active_index() != 1; ++i) engine.frame(0.1f);
        return engine.scenes().active_index() == 1;
    }
};

TEST_F(LoaderScene, BackgroundLoadShowsEachStepThenArrives) {
    // Four background frames give progress values of 0, 0.225, 0.45, 0.675 and 0.9, which divided
    // by 0.9 are the five percentages expected below.
    engine.scenes().set_background_frames(4);
    start_menu();
    engine::Fields fields;
    loader->declare(fields);
    ASSERT_NE(fields.operation("loadlevel"), nullptr);

    // As a button press would: delivered with the frame's input, before the per-frame pass.
    engine.input().queue_action([&] { ASSERT_TRUE(fields.operation("loadlevel")->call({"1"})); });
    for (int i = 0; i < 20 && engine.scenes().active_index() == 0; ++i) {
        engine.frame(0.1f);
        // The panel belongs to the menu scene, so its pointer is read only while that scene is
        // still active.
        if (engine.scenes().active_index() == 0) {
            EXPECT_TRUE(panel->active_self());
        }
    }
    // One entry for each pass: the frame of the button press already shows 0, and 100 is seen for
    // one whole pass before the scene changes.
    EXPECT_EQ(shown, (std::vector<std::string>{"0 %", "25 %", "50 %", "75 %", "100 %"}));
    ASSERT_EQ(bars.size(), 5u);
    EXPECT_FLOAT_EQ(bars[2], 0.5f);
    EXPECT_FLOAT_EQ(bars[4], 1.0f);
    ASSERT_NE(engine.scenes().active(), nullptr);
    EXPECT_NE(engine.scenes().active()->first<Arrived>(), nullptr);
}

// laden and load2 each start a load, while ladebildschirm alone only opens the panel. The keys are
// written after start_menu, so the first frame is the one that turns 2 into 1.
TEST_F(LoaderScene, ArmedLoaderTakesEachRequestKey) {
    struct Case {
        const char* name;
        bool laden, load2, ladebildschirm;
        bool loads;
    };
    const Case cases[] = {
        {"laden", true, false, false, true},
        {"load2", false, true, false, true},
        {"ladebildschirm alone shows the panel only", false, false, true, false},
        {"all three in one frame", true, true, true, true},
        {"none", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case that loaded leaves scene 1 active and its keys at 1, so both the preferences and
        // the menu are set up afresh.
        engine.prefs().clear();
        start_menu();
        if (c.laden) engine.prefs().set_int(game::keys::laden, 2);
        if (c.load2) engine.prefs().set_int(game::keys::load2, 2);
        if (c.ladebildschirm) engine.prefs().set_int(game::keys::ladebildschirm, 2);

        engine.frame(0.1f);
        // Every pending request is taken in the first frame.
        EXPECT_EQ(key(game::keys::laden), c.laden ? 1 : 0);
        EXPECT_EQ(key(game::keys::load2), c.load2 ? 1 : 0);
        EXPECT_EQ(key(game::keys::ladebildschirm), c.ladebildschirm ? 1 : 0);
        const bool any = c.laden || c.load2 || c.ladebildschirm;
        EXPECT_EQ(panel->active_self(), any);
        // For the cases that must not load, all 30 frames run and the menu has to stay active.
        EXPECT_EQ(arrives_within(30), c.loads);
    }
}

TEST_F(LoaderScene, UnarmedLoaderLeavesRequestsPendingUntilArmed) {
    // Values on both sides of 2 and a negative one show that arming needs exactly 2, not just
    // something non-zero or large enough.
    for (int unarmed : {0, 1, 3, -2}) {
        SCOPED_TRACE(unarmed);
        arm = unarmed;
        engine.prefs().clear();
        start_menu();
        for (const char* k : {game::keys::laden, game::keys::load2, game::keys::ladebildschirm}) {
            engine.prefs().set_int(k, 2);
        }
        for (int i = 0; i < 10; ++i) engine.frame(0.1f);
        EXPECT_EQ(engine.scenes().active_index(), 0);
        EXPECT_FALSE(panel->active_self());
        EXPECT_EQ(key(game::keys::laden), 2);
        EXPECT_EQ(key(game::keys::load2), 2);
        EXPECT_EQ(key(game::keys::ladebildschirm), 2);
    }
    // A request stays pending until an armed loader sees it.
    loader->laden = 2;
    // The scene is still the one from the last round, built with -2 and with its three keys at 2.
    // Changing the field on the running loader is enough; no reload is needed.
    engine.frame(0.1f);
    EXPECT_EQ(key(game::keys::load2), 1);
    EXPECT_TRUE(arrives_within(30));
}

}  // namespace
