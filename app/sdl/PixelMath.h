#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Pixels.h"

// Small conversions the drawing code shares: colours to bytes and texture keys, sizes to
// texture pixels (with the engine's roundings and turns).
namespace desktop::pixels {

using engine::render::clamp_px;
using engine::render::kLargestTexture;
using engine::render::rotate;

/// A colour channel from 0..1 to a byte, rounded; NaN and below zero give 0.
inline Uint8 byte(float v) {
    if (!(v > 0.0f)) return 0;
    if (v >= 1.0f) return 255;
    return static_cast<Uint8>(std::lround(v * 255.0f));
}

inline SDL_Color sdl_color(engine::Color c) {
    return SDL_Color{byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

inline engine::Color scaled(engine::Color c, float k) {
    return engine::Color{c.r * k, c.g * k, c.b * k, c.a};
}

inline engine::Color mixed(engine::Color a, engine::Color b, float t) {
    return engine::Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                         a.a + (b.a - a.a) * t};
}

/// Eight hex digits of a colour, for texture keys (made for many objects every frame, so
/// without the cost of formatted printing).
inline std::string hex_key(engine::Color c) {
    static const char* digits = "0123456789abcdef";
    std::string out(8, '0');
    const Uint8 v[4] = {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    for (int i = 0; i < 4; ++i) {
        out[2 * i] = digits[v[i] >> 4];
        out[2 * i + 1] = digits[v[i] & 15];
    }
    return out;
}

/// engine::render::centred_pixels as an SDL rectangle.
inline SDL_Rect centred_rect(float cx, float cy, float w, float h) {
    const engine::render::PixelRect r = engine::render::centred_pixels(cx, cy, w, h);
    return SDL_Rect{r.x, r.y, r.w, r.h};
}

}  // namespace desktop::pixels
