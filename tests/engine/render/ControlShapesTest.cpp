/*
 * Checks the geometry computed for sliders and text fields, without a window or real fonts. A test
 * sets up a control, takes its state with slider_state or field_state, and hands that to
 * slider_shape or field_shape with a size and a Transform. The returned shape is compared with
 * pixel numbers worked out by hand. Field text is measured through a TextFitter over
 * HalfWidthLetters, whose simple widths make those numbers exact; a null fitter stands for having
 * no fonts.
 */
#include "engine/render/ControlShapes.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/TextFit.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"

namespace {

using engine::Slider;
using engine::Vec2;
using engine::render::field_shape;
using engine::render::field_state;
using engine::render::FieldShape;
using engine::render::PixelRect;
using engine::render::slider_shape;
using engine::render::slider_state;
using engine::render::SliderShape;
using engine::render::Transform;

// A 200 x 20 pixel bar centred at (300, 100): one pixel a unit.
Transform at_300_100() {
    Transform x;
    x.cx = 300.0f;
    x.cy = 100.0f;
    return x;
}

// The horizontal bar runs from x 200 to 400, so 0.25 fills 50 pixels and puts the knob at 250. The
// vertical one runs from y 200 up to 0, since y grows downwards: its full value has the smaller y.
// At 0.05 the fill is 10 pixels long, less than the bar's thickness of 20, and needs the clip.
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
        // Only an interactive slider gets a knob; without this the has_knob assertion below stops
        // the test.
        slider.interactive = true;
        slider.vertical = c.vertical;
        // The value -5 goes in as it is: by the time the shape is built it must count as the
        // minimum, with the knob at the bar's end and not beyond it.
        slider.set_value(c.value);
        // The long side follows the direction of the value, so both kinds of bar are 200 long and
        // 20 thick.
        const Vec2 size = c.vertical ? Vec2{20.0f, 200.0f} : Vec2{200.0f, 20.0f};
        const SliderShape s = slider_shape(slider_state(slider), size, at_300_100());
        ASSERT_TRUE(s.shown);
        ASSERT_TRUE(s.has_knob);
        EXPECT_FLOAT_EQ(s.knob_ring.cx, c.knob_x);
        EXPECT_FLOAT_EQ(s.knob_ring.cy, c.knob_y);
        // The knob is sized from the bar's thickness, 20 in both directions, and not from its
        // length.
        EXPECT_FLOAT_EQ(s.knob_ring.w, 20.0f * Slider::kKnobScale);
        EXPECT_EQ(s.has_fill, c.fill);
        EXPECT_EQ(s.cut, c.cut);
        if (c.cut) {
            // A tenth of a 200-pixel bar: the clip is the filled 10 pixels, the pill full.
            EXPECT_EQ(s.cut_area, (engine::render::PixelRect{200, 90, 10, 20}));
            // The pill stays as wide as it is thick, so its round end keeps its curve while the
            // clip hides the part beyond the value.
            EXPECT_FLOAT_EQ(s.fill.w, 20.0f);
        }
    }
}

// A NaN must give an empty bar and not reach the pixel numbers. The slider is left
// non-interactive, hence no knob, and a bar half a pixel thick is not shown at all.
TEST(SliderShape, ABarThatOnlyShowsAValueHasNoKnobAndATooSmallOneNothing) {
    Slider shown;
    shown.set_value(std::numeric_limits<float>::quiet_NaN());
    const SliderShape s = slider_shape(slider_state(shown), {200.0f, 20.0f}, at_300_100());
    EXPECT_TRUE(s.shown);
    EXPECT_FALSE(s.has_knob);
    EXPECT_FALSE(s.has_fill);
    EXPECT_FALSE(slider_shape(slider_state(shown), {200.0f, 0.5f}, at_300_100()).shown);
}

TEST(SliderShape, SamePixelsOnlyWhileNoEdgeMovesByAWholePixel) {
    Slider a, b;
    a.set_value(0.5f);
    b.set_value(0.5f);
    const Transform x = at_300_100();
    const Vec2 size{200.0f, 20.0f};
    EXPECT_TRUE(same_pixels(slider_shape(slider_state(a), size, x),
                            slider_shape(slider_state(b), size, x)));
    b.set_value(0.5001f);  // a fiftieth of a pixel
    EXPECT_TRUE(same_pixels(slider_shape(slider_state(a), size, x),
                            slider_shape(slider_state(b), size, x)));
    b.set_value(0.51f);  // two pixels
    EXPECT_FALSE(same_pixels(slider_shape(slider_state(a), size, x),
                             slider_shape(slider_state(b), size, x)));
    // Both values are equal again, so the colour alone has to make the shapes differ.
    b.set_value(0.5f);
    b.fill_color = engine::Color::rgb(10, 20, 30);
    EXPECT_FALSE(same_pixels(slider_shape(slider_state(a), size, x),
                             slider_shape(slider_state(b), size, x)));
}

// Letters half as wide as the size; text beginning with a Hebrew letter reads right to left,
// its caret stops running from the right edge.
class HalfWidthLetters : public engine::render::TextMeasurer {
  public:
    [[nodiscard]] bool available() const override { return true; }
    int line_width(const std::string& text, int px, bool) override {
        // Widths count bytes, not letters: two Hebrew letters are four bytes in UTF-8, 100 pixels
        // wide at size 50.
        return static_cast<int>(text.size()) * px / 2;
    }
    Block block(const std::string&, int, bool, int, int, engine::Align) override { return {}; }
    Line line(const std::string& text, int px) override {
        Line out;
        out.ok = true;
        out.w = line_width(text, px, false);
        out.h = px;
        // 0xd7 is the first UTF-8 byte of the Hebrew letters. The cast is needed because a plain
        // char may be signed and would then never equal 0xd7.
        out.rtl = !text.empty() && static_cast<unsigned char>(text[0]) == 0xd7;
        // The loop includes text.size(), so there is also a stop after the last byte, and an empty
        // text still has one stop for its caret.
        for (std::size_t b = 0; b <= text.size(); ++b) {
            const int x = static_cast<int>(b) * px / 2;
            out.carets.emplace_back(b, out.rtl ? out.w - x : x);
        }
        return out;
    }
};

TEST(FieldShape, TheTextScrollsToKeepTheCaretInViewAndRightToLeftTextStandsRight) {
    // A 400 x 100 field centred at (300, 100): 50-pixel letters 25 wide, 30 pixels of padding,
    // so the text shows between x 130 and 470; the caret is 4 pixels wide.
    struct Case {
        const char* what;
        std::string text, placeholder;
        int cursor;  // characters from the start; -1: at the end
        float text_left;
        int caret_x;
        bool grey;
    };
    // Twenty letters are 500 pixels wide, 160 more than the 340 that show. With the caret at the
    // end the text moves left by 160, from 130 to -30. With the caret after ten letters it stands
    // at 130 + 250 = 380, already in view, so nothing scrolls; the 4-pixel caret is centred there
    // and begins at 378.
    const std::string twenty(20, 'm');
    const Case cases[] = {
        {"a short name, the caret just after it", "Mia", "", -1, 130.0f, 207, false},
        {"a long name scrolls left to show its end", twenty, "", -1, -30.0f, 470, false},
        {"a long name with the caret at its start shows its start", twenty, "", 0, 130.0f, 128,
         false},
        {"a long name with the caret in the middle keeps its start", twenty, "", 10, 130.0f, 378,
         false},
        {"right to left, at the right edge with room for the caret", "\xd7\x90\xd7\x91", "", -1,
         362.5f, 357, false},
        {"empty: the placeholder in grey, the caret at the left", "", "Name", -1, 130.0f, 128,
         true},
    };
    HalfWidthLetters letters;
    engine::render::TextFitter fitter(letters);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::InputField field;
        field.placeholder = c.placeholder;
        field.focused = true;
        field.set_text(c.text);
        // Without a cursor given, the caret stays at the end, where set_text leaves it. Otherwise
        // it goes to the start first, so that move_cursor counts from there.
        if (c.cursor >= 0) {
            field.cursor_to(false);
            field.move_cursor(c.cursor);
        }
        const FieldShape f =
            field_shape(field_state(field), true, {400.0f, 100.0f}, at_300_100(), &fitter);
        ASSERT_TRUE(f.shown);
        EXPECT_EQ(f.text, c.text.empty() ? c.placeholder : c.text);
        EXPECT_EQ(f.px, 50);
        // The shape gives the text's centre, so half the width is taken off to get the left edge.
        EXPECT_FLOAT_EQ(f.text_cx - f.text_w * 0.5f, c.text_left);
        // The clip is the same in every case: scrolling moves the text, never the area it shows
        // through.
        EXPECT_EQ(f.clip, (PixelRect{130, 50, 340, 100}));
        EXPECT_EQ(f.caret.x, c.caret_x);
        EXPECT_EQ(f.caret.w, 4);
        EXPECT_EQ(f.ink == engine::Color::rgb(150, 156, 175), c.grey);
    }
}

// A null fitter leaves nothing to measure with, so the text comes back empty although the field
// holds "Mia", while the frame is still drawn. A field one pixel high is not shown at all.
TEST(FieldShape, WithoutFontsOrRoomOnlyTheFrameAndCaretOrNothingIsDrawn) {
    engine::InputField field;
    field.set_text("Mia");
    const FieldShape unmeasured =
        field_shape(field_state(field), true, {400.0f, 100.0f}, at_300_100(), nullptr);
    EXPECT_TRUE(unmeasured.shown);
    EXPECT_TRUE(unmeasured.framed);
    EXPECT_TRUE(unmeasured.text.empty());
    EXPECT_FALSE(
        field_shape(field_state(field), true, {400.0f, 1.0f}, at_300_100(), nullptr).shown);
    // A picture on the field's object is its look: no frame of its own.
    EXPECT_FALSE(
        field_shape(field_state(field), false, {400.0f, 100.0f}, at_300_100(), nullptr).framed);
}

}  // namespace
