/*
 * Reduces a frame's changed areas in stages: grow and clip each one, join those that overlap, then
 * fall back to one box or the whole target when the pieces are too many or too large. Each stage
 * after the clipping only enlarges what it replaces, so no changed pixel is lost.
 */
#include "app/sdl/DirtyRects.h"

#include <cstddef>

namespace desktop {

std::vector<SDL_Rect> merge_dirty_rects(const std::vector<SDL_Rect>& changed, int width, int height,
                                        DirtyRectLimits limits) {
    std::vector<SDL_Rect> dirty;
    if (width <= 0 || height <= 0) return dirty;
    const SDL_Rect target{0, 0, width, height};
    dirty.reserve(changed.size());
    for (const SDL_Rect& c : changed) {
        if (c.w <= 0 || c.h <= 0) continue;
        SDL_Rect r{c.x - limits.margin, c.y - limits.margin, c.w + 2 * limits.margin,
                   c.h + 2 * limits.margin};
        // False means that nothing of the grown area lies inside the target, so it is dropped.
        if (SDL_IntersectRect(&r, &target, &r)) dirty.push_back(r);
    }

    // Join any two that overlap and look again, until no two do.
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < dirty.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < dirty.size(); ++j) {
                if (SDL_HasIntersection(&dirty[i], &dirty[j])) {
                    SDL_Rect both;
                    SDL_UnionRect(&dirty[i], &dirty[j], &both);
                    // The joined box can reach rectangles already passed over, so the search
                    // starts again; every join removes one rectangle, so it ends.
                    dirty[i] = both;
                    dirty.erase(dirty.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
            }
        }
    }
    if (dirty.size() > static_cast<std::size_t>(limits.most > 0 ? limits.most : 1)) {
        SDL_Rect box = dirty.front();
        for (const SDL_Rect& r : dirty) {
            SDL_Rect both;
            SDL_UnionRect(&box, &r, &both);
            box = both;
        }
        dirty.assign(1, box);
    }
    // Past half the target, one plain copy of everything costs less than many pieces.
    if (area_of(dirty) * 2 > static_cast<long>(width) * height) dirty.assign(1, target);
    return dirty;
}

long area_of(const std::vector<SDL_Rect>& rects) {
    long area = 0;
    // Widened before multiplying, so the product is not computed as int.
    for (const SDL_Rect& r : rects) area += static_cast<long>(r.w) * r.h;
    return area;
}

}  // namespace desktop
