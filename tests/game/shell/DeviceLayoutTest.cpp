/*
 * Checks how layout components react to the device they start on: the tablet rule with its effect
 * on canvas resolution and objects, and the notch rule that moves one object and stretches
 * another. Each fixture owns an engine, and its start helper sets the device, registers a scene
 * builder and loads the scene at once, so the results can be read without running a frame. The
 * builder stores raw pointers to the new objects in the fixture, and a further start refreshes
 * them, which lets one test run many cases. Edge offsets count y upwards, while object placement
 * counts it downwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Device.h"
#include "engine/platform/Numbers.h"
#include "engine/ui/Canvas.h"
#include "game/shell/DeviceClass.h"
#include "game/shell/ipad2.h"
#include "game/shell/ipad3.h"
#include "game/shell/ipadspotter.h"
#include "game/shell/istablet.h"

namespace {

using engine::DeviceInfo;
using engine::Engine;
using engine::Object;
using engine::Scene;

DeviceInfo screen(const char* platform, int width, int height, float dpi,
                  const char* model = "Phone") {
    DeviceInfo d;
    d.platform = platform;
    d.width = width;
    d.height = height;
    d.dpi = dpi;
    d.model = model;
    // The safe area defaults to the whole screen, which the notch rule reads as no cut-out. The
    // casts are needed because brace initialisation does not accept an int variable as a float.
    d.safe_area = {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    return d;
}

struct DeviceScene : ::testing::Test {
    Engine engine;
    game::istablet* tablet = nullptr;
    engine::Canvas* canvas = nullptr;
    Object* t1 = nullptr;
    Object* v = nullptr;
    Object* g = nullptr;

    void SetUp() override { engine.log().set_echo(false); }

    // Builds scene index with an istablet (its panel and objects wired) and an ipad3 on a
    // canvas, on the given device.
    void start(int index, const DeviceInfo& device, int scene_x = 0) {
        // The device must be in place before load_now, because the components read it as they
        // start.
        engine.device().set(device);
        // scene_x is captured by value, since the parameter ends with this call while the scene
        // manager keeps the builder.
        engine.scenes().add(index, "layout", [this, scene_x](Scene& s) {
            Object& root = s.create("Canvas");
            canvas = &root.add<engine::Canvas>();
            root.add<game::ipad3>().canvas = &root;
            t1 = &s.create("T1", &root);
            v = &s.create("V", &root);
            g = &s.create("G", &root);
            tablet = &s.create("Device").add<game::istablet>();
            // Gives x a scene value that a phone must keep; a tablet overwrites it with 2.
            tablet->x = scene_x;
            tablet->t1 = t1;
            tablet->v = v;
            tablet->g = g;
        });
        ASSERT_TRUE(engine.scenes().load_now(index));
    }
};

// The cases fix the rule: a model containing "iPad" is a tablet; otherwise the platform must be
// Android, the longer side divided by the shorter must give 1 in whole numbers, and the diagonal
// must exceed 6.5 inches. At 2400x1080 and 400 dpi the 6.58 inches would pass, but 2400 / 1080
// gives 2, so it is a phone. At 1280x720 and 240 dpi the ratio passes and the 6.12 inches fail.
TEST_F(DeviceScene, TabletRuleByRatioDiagonalPlatformAndModel) {
    struct Case {
        const char* name;
        DeviceInfo device;
        bool tablet;
    };
    // The 280x165 case hits the limit exactly: sqrt(280² + 165²) is 325 pixels, 325 / 50 is 6.5,
    // and the limit itself still means phone. A dpi of 0 makes the diagonal infinite, so on
    // Android the ratio alone decides there.
    const Case cases[] = {
        {"Android 1920x1200 @224, 10.1 in", screen("Android", 1920, 1200, 224), true},
        {"Android portrait 1200x1920 @224", screen("Android", 1200, 1920, 224), true},
        {"Android 2400x1080 @400, ratio 2", screen("Android", 2400, 1080, 400), false},
        {"Android 1280x720 @210, 6.99 in", screen("Android", 1280, 720, 210), true},
        {"Android 1280x720 @240, 6.12 in", screen("Android", 1280, 720, 240), false},
        {"Android exactly 6.5 in", screen("Android", 280, 165, 50), false},
        {"iPad model, small", screen("iOS", 640, 1136, 326, "iPad8,1"), true},
        {"iPad model, ratio 2", screen("iOS", 2400, 1080, 400, "iPad13,4"), true},
        {"iPad in the model text on Android", screen("Android", 100, 300, 400, "My iPad"), true},
        {"model match is case-sensitive", screen("iOS", 2048, 1536, 264, "ipad"), false},
        {"iOS never by size", screen("iOS", 2048, 1536, 264, "iPhone"), false},
        {"Linux never by size", screen("Linux", 1920, 1200, 224, "Desktop"), false},
        {"dpi 0, ratio 1, Android", screen("Android", 1920, 1200, 0), true},
        {"dpi 0, ratio 2, Android", screen("Android", 2400, 1080, 0), false},
        {"a side of 0 pixels has no ratio 1", screen("Android", 1920, 0, 224), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(2, c.device);
        // Two components apply the same rule independently: the detector shows its verdict in x,
        // the canvas adapter in the reference resolution. They must agree in each case.
        EXPECT_EQ(tablet->x, c.tablet ? 2 : 0);
        const engine::Vec2 expected =
            c.tablet ? engine::Vec2{1024.0f, 768.0f} : engine::Vec2{1920.0f, 1080.0f};
        EXPECT_FLOAT_EQ(canvas->reference_resolution().x, expected.x);
        EXPECT_FLOAT_EQ(canvas->reference_resolution().y, expected.y);
    }
}

TEST(DeviceClass, DiagonalInInches) {
    EXPECT_NEAR(game::device_class::diagonal_inches(screen("Android", 1920, 1200, 224)), 10.108f,
                1e-3f);
    EXPECT_NEAR(game::device_class::diagonal_inches(screen("Android", 2400, 1080, 400)), 6.580f,
                1e-3f);
    EXPECT_NEAR(game::device_class::diagonal_inches(screen("Android", 1280, 720, 210)), 6.993f,
                1e-3f);
    EXPECT_NEAR(game::device_class::diagonal_inches(screen("Android", 1280, 720, 240)), 6.119f,
                1e-3f);
    // 325 / 50 is exact in floats, so this one is compared without a tolerance; the values above
    // are rounded to three places.
    EXPECT_EQ(game::device_class::diagonal_inches(screen("Android", 280, 165, 50)), 6.5f);
    // A dpi of 0 must give infinity and not 0 or NaN, because the tablet rule relies on the result
    // being greater than 6.5.
    EXPECT_TRUE(std::isinf(game::device_class::diagonal_inches(screen("Android", 1, 1, 0))));
}

TEST_F(DeviceScene, EveryStartLogsTheDiagonal) {
    start(2, screen("Linux", 1920, 1200, 224));
    std::vector<std::string> lines;
    for (const auto& l : engine.log().take_lines()) {
        // rfind with start position 0 can match only at the beginning, so this is a prefix test
        // that picks the diagonal lines out of whatever else was logged.
        if (l.text.rfind("Getting device inches: ", 0) == 0) lines.push_back(l.text);
    }
    // One line from the canvas adapter, one from the tablet detector.
    ASSERT_EQ(lines.size(), 2u);
    // The prefix is 23 characters long, so the rest is the number. Text that does not parse
    // becomes 0 and fails the next check.
    const float inches = engine::parse_float(lines[0].substr(23)).value_or(0.0f);
    EXPECT_NEAR(inches, 10.108f, 1e-3f);
    EXPECT_EQ(lines[0], lines[1]);
    EXPECT_EQ(lines[0], "Getting device inches: " +
                            engine::float_text(game::istablet::DeviceDiagonalSizeInInches(engine)));

    // A dpi of 0 must still be logged, with the infinite diagonal written as a word.
    start(2, screen("Android", 1920, 1200, 0));
    bool infinite = false;
    for (const auto& l : engine.log().take_lines()) {
        infinite = infinite || l.text == "Getting device inches: Infinity";
    }
    EXPECT_TRUE(infinite);
}

// Two scenes react to a tablet: scene 3 hides T1, and scene 1 scales V and G to 0.9 in x and y and
// 0 in z. Scenes 2 and 5 stay as built on a tablet, and so do scenes 3 and 1 on a phone.
TEST_F(DeviceScene, TabletAdaptsModeSelectionAndLevelRunOnly) {
    const engine::Vec3 unit{1.0f, 1.0f, 1.0f};
    struct Case {
        int index;
        bool tablet;
        bool t1_shown;
        engine::Vec3 scale;
    };
    const Case cases[] = {
        {3, true, false, unit}, {3, false, true, unit}, {1, true, true, {0.9f, 0.9f, 0.0f}},
        {1, false, true, unit}, {2, true, true, unit},  {5, true, true, unit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scene " << c.index << " tablet " << c.tablet);
        start(c.index,
              c.tablet ? screen("Android", 1920, 1200, 224) : screen("Android", 2400, 1080, 400));
        EXPECT_EQ(t1->active_self(), c.t1_shown);
        for (Object* o : {v, g}) {
            EXPECT_FLOAT_EQ(o->local_scale().x, c.scale.x);
            EXPECT_FLOAT_EQ(o->local_scale().y, c.scale.y);
            EXPECT_FLOAT_EQ(o->local_scale().z, c.scale.z);
        }
    }
}

// On a phone the detector leaves x alone, so the scene's 7 survives where a tablet would end with
// 2. Scene 3 is used because a wrong verdict there would also hide T1.
TEST_F(DeviceScene, PhoneKeepsTheScenesValueOfX) {
    start(3, screen("Android", 2400, 1080, 400), 7);
    EXPECT_EQ(tablet->x, 7);
    EXPECT_TRUE(t1->active_self());
}

struct NotchScene : ::testing::Test {
    Engine engine;
    Object* b = nullptr;
    Object* rt = nullptr;
    game::ipadspotter* spotter = nullptr;

    void SetUp() override { engine.log().set_echo(false); }

    void start(engine::Rect safe) {
        DeviceInfo d = screen("iOS", 2436, 1125, 458, "iPhone10,3");
        // Replaces the full-screen default from screen(); it is the one device value that varies
        // between the notch tests.
        d.safe_area = safe;
        engine.device().set(d);
        engine.scenes().add(0, "notch", [this](Scene& s) {
            Object& root = s.create("Canvas");
            // The root needs a size because the spotter's offsets are measured from the edges of
            // the parent.
            root.set_size({1920.0f, 1080.0f});
            b = &s.create("B", &root);
            b->set_local_position({100.0f, 50.0f, 0.0f});
            root.add<game::ipad2>().b = b;
            rt = &s.create("Spotter", &root);
            rt->set_size({1920.0f, 1080.0f});
            spotter = &root.add<game::ipadspotter>();
            spotter->rt = rt;
        });
        ASSERT_TRUE(engine.scenes().load_now(0));
    }
};

// Only the height of the safe area decides, compared with the screen height of 1125: 1080 and 1050
// count as a notch. The side cut-out narrows the width from 2436 to 2172 but keeps the height, so
// nothing moves.
TEST_F(NotchScene, OnlyALowerSafeAreaCountsAsANotch) {
    struct Case {
        const char* name;
        engine::Rect safe;
        bool notch;
    };
    const Case cases[] = {
        {"full screen", {0, 0, 2436, 1125}, false},
        {"cut-out at the top", {0, 0, 2436, 1080}, true},
        {"rounded corners below and above", {0, 34, 2436, 1050}, true},
        {"cut-out at a side only", {132, 0, 2172, 1125}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.safe);
        if (c.notch) {
            // The notch layout is a set of fixed values that do not follow the size of the
            // cut-out: heights of 1080 and 1050 must give the same result.
            EXPECT_NEAR(b->position().x, -0.0034f, 1e-6f);
            EXPECT_NEAR(b->position().y, 0.0029f, 1e-6f);
            EXPECT_NEAR(b->position().z, 10.0f, 1e-6f);
            EXPECT_FLOAT_EQ(b->local_scale().x, 0.6244398f);
            EXPECT_FLOAT_EQ(b->local_scale().y, 0.3858261f);
            EXPECT_FLOAT_EQ(b->local_scale().z, 0.0f);
            EXPECT_FLOAT_EQ(spotter->offsetMin.x, -1044.255f);
            EXPECT_FLOAT_EQ(spotter->offsetMin.y, 193.0631f);
            EXPECT_FLOAT_EQ(spotter->offsetMax.x, 1038.214f);
            EXPECT_FLOAT_EQ(spotter->offsetMax.y, -193.4909f);
        } else {
            // Without a notch B keeps the builder's position and scale, and the spotter's
            // rectangle still fills its parent, so its offsets are 0.
            EXPECT_FLOAT_EQ(b->position().x, 100.0f);
            EXPECT_FLOAT_EQ(b->local_scale().x, 1.0f);
            EXPECT_FLOAT_EQ(spotter->offsetMin.x, 0.0f);
            EXPECT_FLOAT_EQ(spotter->offsetMax.y, 0.0f);
            EXPECT_FLOAT_EQ(rt->size().x, 1920.0f);
        }
    }
}

TEST_F(NotchScene, SpotterEdgesStretchItsRectangle) {
    start({0, 0, 2436, 1080});
    // Left edge 1044.255 beyond the parent's, right edge 1038.214 beyond; bottom edge raised
    // by 193.0631, top edge lowered by 193.4909 (y up).
    EXPECT_NEAR(rt->size().x, 1920.0f + 1044.255f + 1038.214f, 1e-2f);
    // On each axis the size is the parent's plus offsetMax minus offsetMin, here 4002.469 by
    // 693.446.
    EXPECT_NEAR(rt->size().y, 1080.0f - 193.0631f - 193.4909f, 1e-2f);
    // The centre moves by the mean of the two edge offsets, here -3.0205.
    EXPECT_NEAR(rt->local_position().x, (-1044.255f + 1038.214f) / 2.0f, 1e-3f);
    // Object placement has y down: the centre sits 0.2139 below the parent's centre.
    EXPECT_NEAR(rt->local_position().y, (193.4909f - 193.0631f) / 2.0f, 1e-3f);
}

TEST_F(NotchScene, SpotterReadsTheEdgesOfItsRectangleAndAendernMovesThem) {
    start({0, 0, 2436, 1125});
    // Without a notch nothing moved; place the rectangle and read it as the early start does.
    rt->set_local_position({10.0f, -20.0f, 3.0f});
    // The parent spans -960 to 960 and -540 to 540. In x the rectangle runs from 10 - 500 = -490
    // to 510, so the offsets are 470 and -450. In y the sign flips first: -20 down is 20 up, which
    // puts the edges at -230 and 270 and gives offsets of 310 and -270.
    rt->set_size({1000.0f, 500.0f});
    spotter->awake();
    EXPECT_FLOAT_EQ(spotter->offsetMin.x, 470.0f);
    EXPECT_FLOAT_EQ(spotter->offsetMin.y, 310.0f);
    EXPECT_FLOAT_EQ(spotter->offsetMax.x, -450.0f);
    EXPECT_FLOAT_EQ(spotter->offsetMax.y, -270.0f);

    // A control may apply the notch layout too.
    engine::Fields fields;
    spotter->declare(fields);
    ASSERT_NE(fields.operation("aendern"), nullptr);
    // The device has a full safe area, so the operation applies the layout without asking whether
    // there is a notch. The fixed offsets replace the 1000x500 placement completely.
    EXPECT_TRUE(fields.operation("aendern")->call({}));
    EXPECT_FLOAT_EQ(spotter->offsetMin.x, -1044.255f);
    EXPECT_FLOAT_EQ(spotter->offsetMax.y, -193.4909f);
    EXPECT_NEAR(rt->size().x, 4002.469f, 1e-2f);
    // Depth is not part of the layout, so the z set above stays.
    EXPECT_FLOAT_EQ(rt->local_position().z, 3.0f);
}

}  // namespace
