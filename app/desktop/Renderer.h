#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/desktop/HitMap.h"
#include "app/desktop/TextureCache.h"
#include "engine/core/Math.h"

namespace engine {
class Scene;
class Object;
class Label;
class Image;
class Slider;
class InputField;
}  // namespace engine

namespace desktop {

class Fonts;

/// Draws a scene's objects with an SDL renderer: canvas background, rounded panels with
/// gradients and shadows, artwork sprites, labels, sliders, buttons with their pressed and
/// disabled looks, input fields with a caret and clipped scroll views, each with the pose an
/// animator lays over it. Textures (text, artwork, panels) are made once and reused while
/// what they show stays the same, so a steady frame only copies textures.
///
/// The window and the headless tests share this class; it also remembers where each
/// pressable thing was drawn, so the front end can hit-test the pointer against the picture
/// the player sees.
class Renderer {
  public:
    Renderer(SDL_Renderer* renderer, Fonts& fonts);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Draws the scene filling width x height pixels of the renderer's target.
    void draw(const engine::Scene& scene, int width, int height);
    /// Draws only what changed since the last draw (what moved, changed its look, appeared or
    /// went away, and whatever overlaps it); everything when the scene, the size or the
    /// background changed. Only for targets that keep their pixels between frames (the
    /// software renderer). Returns false when nothing needed drawing.
    bool draw_changes(const engine::Scene& scene, int width, int height);
    /// Makes the next draw_changes() draw everything (the target lost its pixels).
    void invalidate();
    /// Pixels drawn again by the last draw or draw_changes().
    [[nodiscard]] long last_redrawn() const { return m_last_redrawn; }
    /// The areas the last draw or draw_changes() drew again (pixels), for a front end that
    /// shows only what changed.
    [[nodiscard]] const std::vector<SDL_Rect>& last_redrawn_areas() const {
        return m_redrawn_areas;
    }

    /// Forgets everything tied to the objects of the previous scene (call at a scene start).
    void scene_started();

    /// The topmost drawn object under the pixel (x, y) that takes the pointer (a panel,
    /// picture, button, slider, input field or scroll view), or nullptr.
    [[nodiscard]] engine::Object* hit(float x, float y) const { return m_hit_map.hit(x, y); }
    /// Where the object was last drawn (pixels, before rotation); false when it was not.
    bool drawn_rect(const engine::Object* object, SDL_FRect& out) const {
        return m_hit_map.drawn_rect(object, out);
    }
    /// The area that presses the object (pixels, before rotation): its drawn rectangle, grown
    /// for a small control to the smallest press area; false when it was not drawn.
    bool press_rect(const engine::Object* object, SDL_FRect& out) const {
        return m_hit_map.press_rect(object, out);
    }

    /// The object the pointer is holding down, drawn pressed.
    void set_held(const engine::Object* object) { m_held = object; }
    /// The part of the target clear of a notch and rounded corners, as fractions of its width
    /// and height from the top-left corner; the layout is fitted into it.
    void set_safe_area(SDL_FRect fractions) { m_safe = fractions; }
    /// Seconds on the clock that makes the caret blink.
    void set_clock(double seconds) { m_clock = seconds; }

    /// A fingerprint of everything draw() would show; equal fingerprints draw equal frames.
    [[nodiscard]] std::uint64_t fingerprint(const engine::Scene& scene, int width,
                                            int height) const;

    /// Texts rendered into new textures so far (a steady frame adds none).
    [[nodiscard]] long text_renders() const { return m_cache.text_renders(); }
    /// Pictures rasterised from SVG so far.
    [[nodiscard]] long rasterisations() const { return m_cache.rasterisations(); }
    /// The pixel bytes of the textures kept for the next frames.
    [[nodiscard]] std::size_t texture_bytes() const { return m_cache.bytes(); }
    /// Pixels per canvas unit of the last draw.
    [[nodiscard]] float canvas_scale() const { return m_canvas_scale; }

  private:
    struct Xform;
    void begin(int width, int height);
    void walk(const engine::Scene& scene, int width, int height);
    [[nodiscard]] std::uint64_t frame_key(const engine::Scene& scene, int width, int height) const;
    /// Notes that r is about to be painted; false in a dry pass (paint nothing).
    bool paint(SDL_Rect r);
    bool paint_turned(float cx, float cy, float w, float h, float rotation, float pivot_x,
                      float pivot_y);
    void draw_tree(const engine::Object& object, const Xform& self);
    void draw_image(const engine::Object& object, const engine::Image& image, const Xform& x);
    void draw_slider(const engine::Slider& slider, const Xform& x);
    void draw_input(const engine::Object& object, const engine::InputField& field, const Xform& x);
    void draw_label(const engine::Label& label, const Xform& x);
    void draw_focus_ring(const Xform& x, engine::Vec2 size, const engine::Image* image);
    void draw_background(const engine::Scene& scene, int width, int height);

    // Drawing primitives in pixels around a centre, rotated by degrees.
    void fill_rounded(float cx, float cy, float w, float h, float radius, float rotation,
                      engine::Color color);
    /// Copies a texture (its colours made at rasterisation) with the pose's opacity.
    void draw_raster(SDL_Texture* texture, float cx, float cy, float w, float h, float rotation,
                     float alpha, bool flip_x, bool flip_y);
    /// The drop shadow below a panel of w x h pixels centred at (cx, cy).
    void draw_shadow(float cx, float cy, float w, float h, float radius, float shadow,
                     float strength, float rotation);
    void copy(SDL_Texture* texture, const SDL_Rect* src, float cx, float cy, float w, float h,
              float rotation, float pivot_x, float pivot_y, bool flip_x, bool flip_y);

    void push_clip(const SDL_Rect& rect);
    void pop_clip();

    SDL_Renderer* m_renderer;
    TextureCache m_cache;
    const engine::Object* m_held = nullptr;
    double m_clock = 0.0;
    float m_canvas_scale = 1.0f;
    int m_width = 0;
    int m_height = 0;
    SDL_FRect m_safe{0.0f, 0.0f, 1.0f, 1.0f};

    std::vector<std::string> m_unknown_sprites;

    HitMap m_hit_map;
    std::vector<SDL_Rect> m_clips;

    // Where each object was drawn and how it looked, for drawing only what changed.
    struct Mark {
        SDL_Rect bounds;
        std::uint64_t hash;
    };
    std::map<const engine::Object*, Mark> m_marks;
    std::map<const engine::Object*, Mark> m_next;
    SDL_Rect m_bounds{0, 0, 0, 0};
    const engine::Object* m_previous = nullptr;
    bool m_dry = false;
    // The area being drawn again by draw_changes(), or nullptr.
    const SDL_Rect* m_redraw = nullptr;
    bool m_recording = false;
    std::uint64_t m_last_key = 0;
    long m_last_redrawn = 0;
    std::vector<SDL_Rect> m_redrawn_areas;
};

/// Renders the scene into a new software surface of width x height pixels (ARGB8888), with
/// no video driver needed, the layout fitted into the safe fractions of the picture. Returns
/// nullptr when SDL cannot make the surface.
SDL_Surface* render_scene(const engine::Scene& scene, Fonts& fonts, int width, int height,
                          SDL_FRect safe = {0.0f, 0.0f, 1.0f, 1.0f});

/// Renders the scene and writes it as a PNG file. Returns false (with SDL's reason in
/// error) when the picture cannot be made or written.
bool render_scene_png(const engine::Scene& scene, Fonts& fonts, int width, int height,
                      const std::string& path, std::string& error,
                      SDL_FRect safe = {0.0f, 0.0f, 1.0f, 1.0f});

/// Reads the renderer's current target into a new ARGB8888 surface (before presenting it).
SDL_Surface* read_target(SDL_Renderer* renderer, int width, int height);

/// Writes a surface as a PNG file.
bool save_png(SDL_Surface* surface, const std::string& path, std::string& error);

}  // namespace desktop
