#pragma once

#include <SDL.h>

#include <vector>

#include "app/sdl/Hasher.h"
#include "engine/core/Math.h"

namespace desktop {

class TextureCache;

/// The drawing primitives of a frame, in pixels around a centre and turned by degrees
/// clockwise: rounded panels, their shadows, textures, plain rectangles, the window's
/// background, and a stack of clip rectangles. A pass can paint, note where it would have
/// painted (the bounds of each object, for drawing only what changed), or both.
class Painter {
  public:
    Painter(SDL_Renderer* renderer, TextureCache& cache);

    /// Starts a pass: draws paints on the target, records notes the bounds of what is asked;
    /// area (or nullptr for the whole target) clips the whole pass.
    void start(bool draws, bool records, const SDL_Rect* area = nullptr);
    /// Ends a pass: no clip is left on the target.
    void finish();
    /// Whether this pass paints on the target.
    [[nodiscard]] bool draws() const { return m_draws; }

    /// Starts noting the bounds and the look of one object's drawing.
    void begin_object() {
        m_bounds = SDL_Rect{0, 0, 0, 0};
        m_look = Hasher();
    }
    /// What was painted (or would have been) since begin_object(), inside the clips.
    [[nodiscard]] const SDL_Rect& object_bounds() const { return m_bounds; }
    /// A fingerprint of what was painted since begin_object(), in the whole pixels, colour
    /// bytes and textures the target is given: a move or a pulse too small to change a
    /// pixel leaves it as it was.
    [[nodiscard]] std::uint64_t object_look() const { return m_look.value(); }

    /// Clips what follows to rect inside the clips already pushed.
    void push_clip(const SDL_Rect& rect);
    void pop_clip();
    /// The innermost clip, or nullptr when nothing clips.
    [[nodiscard]] const SDL_Rect* clip() const {
        return m_clips.empty() ? nullptr : &m_clips.back();
    }

    /// The whole target filled with a vertical gradient.
    void background(int width, int height, engine::Color top, engine::Color bottom);
    /// An opaque rectangle shading from top to bottom (the colours' opacity is not used).
    void fill_gradient(const SDL_Rect& rect, engine::Color top, engine::Color bottom);
    /// A plain rectangle blended in the colour (bytes).
    void fill_rect(const SDL_Rect& rect, Uint8 r, Uint8 g, Uint8 b, Uint8 a);
    /// A w x h panel with corners of the radius, centred at (cx, cy).
    void fill_rounded(float cx, float cy, float w, float h, float radius, float rotation,
                      engine::Color color);
    /// Copies a texture (its colours made at rasterisation) with the pose's opacity.
    void draw_raster(SDL_Texture* texture, float cx, float cy, float w, float h, float rotation,
                     float alpha, bool flip_x, bool flip_y);
    /// The drop shadow below a panel of w x h pixels centred at (cx, cy).
    void draw_shadow(float cx, float cy, float w, float h, float radius, float shadow,
                     float strength, float rotation);
    /// Copies (part of) a texture to w x h pixels centred at (cx, cy), turned about the pivot.
    void copy(SDL_Texture* texture, const SDL_Rect* src, float cx, float cy, float w, float h,
              float rotation, float pivot_x, float pivot_y, bool flip_x, bool flip_y);

  private:
    /// Notes that r is about to be painted; false when the pass paints nothing.
    bool paint(SDL_Rect r);
    bool paint_turned(float cx, float cy, float w, float h, float rotation, float pivot_x,
                      float pivot_y);
    /// Adds a texture's identity and the colour and opacity it is about to be copied with.
    void note_texture(SDL_Texture* texture);

    SDL_Renderer* m_renderer;
    TextureCache* m_cache;
    bool m_draws = true;
    bool m_records = false;
    std::vector<SDL_Rect> m_clips;
    SDL_Rect m_bounds{0, 0, 0, 0};
    Hasher m_look;
};

}  // namespace desktop
