#pragma once

#include <SDL_rect.h>

#include "engine/render/HitAreas.h"

namespace desktop {

/// The hit areas of the last frame's layout, asked in SDL's rectangles.
class HitMap : public engine::render::HitAreas {
  public:
    using HitAreas::drawn_rect;
    using HitAreas::enter_view;
    using HitAreas::press_rect;

    void enter_view(const SDL_Rect& clip) {
        enter_view(engine::render::PixelRect{clip.x, clip.y, clip.w, clip.h});
    }
    /// Where the object was last drawn (pixels, before rotation); false when it was not.
    bool drawn_rect(const engine::Object* object, SDL_FRect& out) const;
    /// The area that presses the object (its drawn rectangle, grown for a small control);
    /// false when it was not drawn.
    bool press_rect(const engine::Object* object, SDL_FRect& out) const;
};

}  // namespace desktop
