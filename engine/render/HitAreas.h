#pragma once

#include <vector>

#include "engine/render/Pixels.h"

namespace engine {
class Object;
}

namespace engine::render {

/// Where each pressable thing was drawn in a frame, in drawing order, so the pointer can be
/// tested against the picture the player sees: turned rectangles, the clip of the scroll
/// views around them, and the grown press area of small controls.
class HitAreas {
  public:
    /// Forgets the last frame (call when a frame's layout starts).
    void clear();

    /// Notes a thing drawn centred at (cx, cy) with half sizes hw x hh (pixels, before the
    /// rotation in degrees). A control (button, field, slider) presses from at least
    /// least_half around its centre, however small it is drawn; others press where drawn.
    void add(const Object* object, float cx, float cy, float hw, float hh, float rotation,
             bool control, float least_half);

    /// A scroll view begins: what is added until leave_view() takes the pointer only inside
    /// clip (and inside the views around it).
    void enter_view(const PixelRect& clip);
    void leave_view();

    /// The topmost thing under the pixel (x, y), or nullptr. A control drawn under the point
    /// wins over another control's grown area; a small control's grown area wins over a plain
    /// panel or picture drawn under the point.
    [[nodiscard]] Object* hit(float x, float y) const;
    /// Where the object was last drawn (pixels, before rotation); false when it was not.
    bool drawn_rect(const Object* object, FloatRect& out) const;
    /// The area that presses the object (its drawn rectangle, grown for a small control);
    /// false when it was not drawn.
    bool press_rect(const Object* object, FloatRect& out) const;

  private:
    struct Entry {
        const Object* object;
        float cx, cy, hw, hh, rotation;
        PixelRect clip;
        bool clipped;
        // The press area around a small control (at least its drawn half sizes).
        float press_hw, press_hh;
        bool control;
    };
    [[nodiscard]] const Entry* last_of(const Object* object) const;

    std::vector<Entry> m_entries;
    // The clips of the scroll views the layout is inside, innermost last.
    std::vector<PixelRect> m_views;
};

}  // namespace engine::render
