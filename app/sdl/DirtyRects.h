#pragma once

#include <SDL_rect.h>

#include <vector>

namespace desktop {

/// How the changed areas of a frame are turned into the few rectangles that are drawn again.
struct DirtyRectLimits {
    /// Pixels added on every side of a changed area: anti-aliased edges spill a little, and
    /// areas this close together are cheaper drawn as one.
    int margin = 2;
    /// More rectangles than this become their bounding box, so the cost of drawing and
    /// copying them stays bounded.
    int most = 8;
};

/// Merges the changed areas of a frame (pixels, any order, empty ones ignored) into rectangles
/// inside the width x height target: each area grown by the margin and clipped to the target,
/// overlapping ones joined until none overlap, past `most` their bounding box, and the whole
/// target once they cover more than half of it. Every input pixel inside the target lies in
/// one of them; none of them overlap; none is empty. Needs no renderer.
std::vector<SDL_Rect> merge_dirty_rects(const std::vector<SDL_Rect>& changed, int width, int height,
                                        DirtyRectLimits limits = {});

/// The pixels the rectangles cover, counted once per rectangle.
long area_of(const std::vector<SDL_Rect>& rects);

}  // namespace desktop
