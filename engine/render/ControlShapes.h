#pragma once

#include "engine/core/Math.h"
#include "engine/render/Pixels.h"

namespace engine {
class Slider;
}

namespace engine::render {

struct Transform;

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

/// The bar of slider on an object of size canvas units placed by x.
SliderShape slider_shape(const Slider& slider, Vec2 size, const Transform& x);

/// Whether a and b fill the same whole pixels in the same colours: a bar whose value moved
/// less than a pixel draws nothing new.
bool same_pixels(const SliderShape& a, const SliderShape& b);

}  // namespace engine::render
