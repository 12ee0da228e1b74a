/*
 * Finds the overlap of two pixel rectangles, and steps an evenly scaled picture in whole pixels of
 * its longer side.
 */
#include "engine/render/Pixels.h"

namespace engine::render {

bool intersect(const PixelRect& a, const PixelRect& b, PixelRect& out) {
    // out is cleared before a and b are read, so it must not be the same object as either.
    out = PixelRect{};
    if (a.w <= 0 || a.h <= 0 || b.w <= 0 || b.h <= 0) return false;
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return false;
    out = PixelRect{x0, y0, x1 - x0, y1 - y0};
    return true;
}

Vec2 snap_swell(float w, float h, float base_w, float base_h) {
    if (base_w >= 1.0f && base_h >= 1.0f && (w != base_w || h != base_h)) {
        const float kx = w / base_w, ky = h / base_h;
        // Scales that differ by at most one part in ten thousand count as even. A 40 x 20 base
        // shown at 42.3 x 21.15 gets k = 42 / 40 = 1.05 and becomes 42 x 21.
        if (std::fabs(kx - ky) <= 1e-4f * std::max(kx, ky)) {
            const float longer = std::max(base_w, base_h);
            const float k = std::round(kx * longer) / longer;
            return Vec2{base_w * k, base_h * k};
        }
    }
    return Vec2{w, h};
}

}  // namespace engine::render
