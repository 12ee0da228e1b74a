#pragma once

#include <cstddef>

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Pixels.h"

namespace engine {
class InputField;
class Slider;
}  // namespace engine

namespace engine::render {

struct Transform;
class TextFitter;

/// A rounded rectangle to fill: w x h window pixels centred at (cx, cy), turned by rotation
/// degrees clockwise about its centre.
struct RoundedBox {
    float cx = 0.0f, cy = 0.0f, w = 0.0f, h = 0.0f;
    float radius = 0.0f;
    float rotation = 0.0f;
    Color color;
};

/// A bar as it is drawn, in window pixels: its back, the filled part (a pill of its own; one
/// shorter than the bar is thick is a full pill cut to the filled length), a shine along the
/// top of a long enough horizontal fill, and the knob of a bar the player drags.
struct SliderShape {
    bool shown = false;  // false: too small to draw
    RoundedBox back;
    bool has_fill = false;
    RoundedBox fill;
    /// The fill is drawn clipped to this area (cut).
    bool cut = false;
    PixelRect cut_area;
    bool has_shine = false;
    RoundedBox shine;
    bool has_knob = false;
    RoundedBox knob_shadow, knob_ring, knob_face;
};

/// What a slider's bar is drawn from.
struct SliderState {
    bool vertical = false;
    /// A bar the player drags has a knob.
    bool interactive = false;
    /// How full it is, 0 to 1 (beyond is clamped; not a number is empty).
    float value = 0.0f;
    Color back_color, fill_color;
    /// The knob's size against the bar's thickness.
    float knob_scale = 1.0f;
};
/// The slider as its bar is drawn.
SliderState slider_state(const Slider& slider);

/// The bar of a slider on an object of size canvas units placed by x.
SliderShape slider_shape(const SliderState& slider, Vec2 size, const Transform& x);

/// An input field as it is drawn, in window pixels: its own frame (unless a picture on its
/// object is its look), the text (or the placeholder while it is empty) on one line, clipped
/// to the field less its padding and scrolled so that the caret stays in view, and the caret.
/// Right-to-left text stands at the field's right edge, where its first letter goes.
struct FieldShape {
    bool shown = false;  // false: too small to draw
    bool framed = false;
    RoundedBox border, inside;
    /// The text drawn, at px pixels in ink (empty: none).
    std::string text;
    int px = 0;
    Color ink;
    /// Where the text's picture goes (its centre and size) and the area it is clipped to.
    float text_cx = 0.0f, text_cy = 0.0f, text_w = 0.0f, text_h = 0.0f;
    PixelRect clip;
    /// The caret's bar, drawn while the field is focused and the caret's blink shows it.
    bool focused = false;
    PixelRect caret;
    float alpha = 1.0f;
};

/// A focused field's caret shows for the first 0.6 s of every second on the clock.
inline constexpr double kCaretPeriod = 1.0;
inline constexpr double kCaretShown = 0.6;
/// Whether the caret shows at clock seconds.
bool caret_shown(double clock);
/// Seconds from clock until the caret next appears or goes.
double next_blink(double clock);

/// What an input field is drawn from: its text (valid while the frame is laid out), the
/// placeholder shown while it is empty, the cursor (a byte offset into the text) and focus.
struct FieldState {
    std::string_view text, placeholder;
    std::size_t cursor = 0;
    bool focused = false;
};
/// The field as it is drawn.
FieldState field_state(const InputField& field);

/// The field on an object of size canvas units placed by x, framed by itself or not, its text
/// measured through fitter (none: no text is drawn).
FieldShape field_shape(const FieldState& field, bool framed, Vec2 size, const Transform& x,
                       TextFitter* fitter);

/// Whether a and b fill the same whole pixels in the same colours: a bar whose value moved
/// less than a pixel draws nothing new.
bool same_pixels(const SliderShape& a, const SliderShape& b);

}  // namespace engine::render
