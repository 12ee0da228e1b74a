#include "engine/render/ControlShapes.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/render/DrawList.h"
#include "engine/ui/Slider.h"

namespace {

using engine::Slider;
using engine::Vec2;
using engine::render::slider_shape;
using engine::render::SliderShape;
using engine::render::Transform;

// A 200 x 20 pixel bar centred at (300, 100): one pixel a unit.
Transform at_300_100() {
    Transform x;
    x.cx = 300.0f;
    x.cy = 100.0f;
    return x;
}

TEST(SliderShape, TheKnobSitsAtTheBarsEndsAndTheFillFollowsTheValue) {
    struct Case {
        const char* what;
        bool vertical;
        float value;
        float knob_x, knob_y;
        bool fill, cut;
    };
    // Horizontal bars fill from the left, vertical ones from the bottom; the knob's centre is
    // the end of the fill, on the bar's middle line.
    const Case cases[] = {
        {"empty", false, 0.0f, 200.0f, 100.0f, false, false},
        {"full", false, 1.0f, 400.0f, 100.0f, true, false},
        {"a quarter", false, 0.25f, 250.0f, 100.0f, true, false},
        {"shorter than thick: a pill cut to the fill", false, 0.05f, 210.0f, 100.0f, true, true},
        {"below the minimum", false, -5.0f, 200.0f, 100.0f, false, false},
        {"vertical, empty", true, 0.0f, 300.0f, 200.0f, false, false},
        {"vertical, full", true, 1.0f, 300.0f, 0.0f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Slider slider;
        slider.interactive = true;
        slider.vertical = c.vertical;
        slider.set_value(c.value);
        const Vec2 size = c.vertical ? Vec2{20.0f, 200.0f} : Vec2{200.0f, 20.0f};
        const SliderShape s = slider_shape(slider, size, at_300_100());
        ASSERT_TRUE(s.shown);
        ASSERT_TRUE(s.has_knob);
        EXPECT_FLOAT_EQ(s.knob_ring.cx, c.knob_x);
        EXPECT_FLOAT_EQ(s.knob_ring.cy, c.knob_y);
        EXPECT_FLOAT_EQ(s.knob_ring.w, 20.0f * Slider::kKnobScale);
        EXPECT_EQ(s.has_fill, c.fill);
        EXPECT_EQ(s.cut, c.cut);
        if (c.cut) {
            // A tenth of a 200-pixel bar: the clip is the filled 10 pixels, the pill full.
            EXPECT_EQ(s.cut_area, (engine::render::PixelRect{200, 90, 10, 20}));
            EXPECT_FLOAT_EQ(s.fill.w, 20.0f);
        }
    }
}

TEST(SliderShape, ABarThatOnlyShowsAValueHasNoKnobAndATooSmallOneNothing) {
    Slider shown;
    shown.set_value(std::numeric_limits<float>::quiet_NaN());
    const SliderShape s = slider_shape(shown, {200.0f, 20.0f}, at_300_100());
    EXPECT_TRUE(s.shown);
    EXPECT_FALSE(s.has_knob);
    EXPECT_FALSE(s.has_fill);
    EXPECT_FALSE(slider_shape(shown, {200.0f, 0.5f}, at_300_100()).shown);
}

TEST(SliderShape, SamePixelsOnlyWhileNoEdgeMovesByAWholePixel) {
    Slider a, b;
    a.set_value(0.5f);
    b.set_value(0.5f);
    const Transform x = at_300_100();
    const Vec2 size{200.0f, 20.0f};
    EXPECT_TRUE(same_pixels(slider_shape(a, size, x), slider_shape(b, size, x)));
    b.set_value(0.5001f);  // a fiftieth of a pixel
    EXPECT_TRUE(same_pixels(slider_shape(a, size, x), slider_shape(b, size, x)));
    b.set_value(0.51f);  // two pixels
    EXPECT_FALSE(same_pixels(slider_shape(a, size, x), slider_shape(b, size, x)));
    b.set_value(0.5f);
    b.fill_color = engine::Color::rgb(10, 20, 30);
    EXPECT_FALSE(same_pixels(slider_shape(a, size, x), slider_shape(b, size, x)));
}

}  // namespace
