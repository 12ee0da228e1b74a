#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

// Window pixels: the rectangles a frame is laid out in, and the roundings that keep pictures
// on whole pixels.
namespace engine::render {

/// A rectangle of whole window pixels.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// A rectangle in window pixels, not rounded.
struct FloatRect {
    float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;
};

/// The biggest texture side made (larger sizes are clamped to it).
inline constexpr int kLargestTexture = 4096;

/// A size in pixels for a texture: rounded, at least 1 and at most kLargestTexture.
inline int clamp_px(float v) {
    long n = std::lround(v);
    return static_cast<int>(std::clamp(n, 1L, static_cast<long>(kLargestTexture)));
}

/// The whole pixels of a w x h rectangle whose top-left corner is (left, top): each side
/// rounded on its own.
inline PixelRect rounded_rect(float left, float top, float w, float h) {
    return PixelRect{static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)),
                     static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))};
}

/// The whole pixels of a w x h rectangle centred at (cx, cy): its sides rounded, then placed
/// about the centre. A picture that swells about a still centre thus changes its pixels once
/// a pixel of size, both edges together, not once for each edge.
inline PixelRect centred_pixels(float cx, float cy, float w, float h) {
    const long W = std::lround(w), H = std::lround(h);
    const long x0 = std::lround(cx - static_cast<float>(W) * 0.5f);
    const long y0 = std::lround(cy - static_cast<float>(H) * 0.5f);
    return PixelRect{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(W),
                     static_cast<int>(H)};
}

/// The size small artwork is rasterised at, shown at w x h pixels and made at bw x bh: the
/// shown size while an animator scales it by a pixel or more (pulsing hearts, popping
/// marks: a few more small textures, and copies that need no stretching), else the made one.
struct RasterSize {
    int w = 0, h = 0;
    friend bool operator==(const RasterSize&, const RasterSize&) = default;
};
inline RasterSize raster_size(float w, float h, int bw, int bh) {
    if (std::max(w, h) <= 256.0f && (std::fabs(w - static_cast<float>(bw)) >= 1.0f ||
                                     std::fabs(h - static_cast<float>(bh)) >= 1.0f)) {
        return RasterSize{clamp_px(w), clamp_px(h)};
    }
    return RasterSize{bw, bh};
}

/// Where a and b overlap; false (and out empty) when they do not, or either is empty.
bool intersect(const PixelRect& a, const PixelRect& b, PixelRect& out);

/// Whether the pixel column x, row y lies inside r.
inline bool contains(const PixelRect& r, int x, int y) {
    return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
}

/// Turns (x, y) about the origin by degrees clockwise (y grows downwards).
inline void rotate(float& x, float& y, float degrees) {
    if (degrees == 0.0f) return;
    float a = degrees * 3.14159265f / 180.0f;
    float c = std::cos(a), s = std::sin(a);
    float rx = x * c - y * s;
    float ry = x * s + y * c;
    x = rx;
    y = ry;
}

/// The drawn size of a picture made at base_w x base_h and shown at w x h. Swollen evenly (an
/// animator's pulse), it grows in whole pixels of its longer side, the shorter side with it,
/// so a pulse repaints once a pixel, not once for each side; otherwise it stays w x h.
Vec2 snap_swell(float w, float h, float base_w, float base_h);

}  // namespace engine::render
