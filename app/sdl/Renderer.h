#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/sdl/DrawWalk.h"
#include "app/sdl/FontMeasurer.h"
#include "app/sdl/HitMap.h"
#include "app/sdl/TextureCache.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextFit.h"

namespace engine {
class Scene;
class Object;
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
/// the player sees. Each frame the engine lays the scene out into a draw list (where each
/// object goes, its text fitted through the FontMeasurer, its clips and hit areas); the
/// DrawWalk (per-kind drawing with its Painter's primitives) draws the list with textures
/// from the TextureCache, and merge_dirty_rects() gathers what changed.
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
    /// Whether a frame of the scene drawn now at width x height would look exactly as the last
    /// laid-out one: the same scene, size and backgrounds, nothing that
    /// draws changed since (the engine's count of look changes), the held object and a shown
    /// caret's blink are the same, and every control looks the same (a bar fills the same
    /// pixels). A frame that is known unchanged is neither laid out nor surveyed.
    [[nodiscard]] bool unchanged(const engine::Scene& scene, int width, int height) const;
    /// Makes the next draw_changes() survey the scene even when unchanged() (something may
    /// have been written past the setters that count changes: a console's field write).
    void look_again() { m_look_again = true; }
    /// Frames laid out so far (each draw, and each draw_changes() that surveyed).
    [[nodiscard]] long layouts() const { return m_layouts; }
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
    /// Lets go of every rendered text (new faces arrived that draw some of them otherwise).
    void forget_texts() {
        m_cache.forget_texts();
        m_fitter.forget();
        m_look_again = true;
    }

    /// A fingerprint of everything draw() would show; equal fingerprints draw equal frames.
    [[nodiscard]] std::uint64_t fingerprint(const engine::Scene& scene, int width, int height);

    /// Texts rendered into new textures so far (a steady frame adds none).
    [[nodiscard]] long text_renders() const { return m_cache.text_renders(); }
    /// Pictures rasterised from SVG so far.
    [[nodiscard]] long rasterisations() const { return m_cache.rasterisations(); }
    /// The pixel bytes of the textures kept for the next frames.
    [[nodiscard]] std::size_t texture_bytes() const { return m_cache.bytes(); }
    /// Pixels per canvas unit of the last draw.
    [[nodiscard]] float canvas_scale() const { return m_list.canvas_scale(); }
    /// The last frame's layout.
    [[nodiscard]] const engine::render::DrawList& draw_list() const { return m_list; }

  private:
    [[nodiscard]] std::uint64_t frame_key(const engine::Scene& scene, int width, int height) const;
    [[nodiscard]] DrawWalk::Frame frame(int width, int height) const;
    void lay_out(const engine::Scene& scene, int width, int height);

    TextureCache m_cache;
    FontMeasurer m_measurer;
    engine::render::TextFitter m_fitter;
    HitMap m_hit_map;
    engine::render::DrawList m_list;
    // The layout fingerprint() hashes.
    engine::render::DrawList m_print_list;
    DrawWalk m_walk;
    const engine::Object* m_held = nullptr;
    double m_clock = 0.0;
    SDL_FRect m_safe{0.0f, 0.0f, 1.0f, 1.0f};

    // Where each object was drawn and how it looked in the last frame, and in this one.
    Marks m_marks;
    Marks m_next;
    // Which scene, size and background the last frame showed (0 after invalidate()).
    std::uint64_t m_last_key = 0;
    // What the last layout was made from: the engine's change counts, the held object and the
    // caret's blink.
    struct Made {
        unsigned long changes = 0, poses = 0;
        const engine::Object* held = nullptr;
        bool caret = false;
    };
    Made m_made;
    bool m_look_again = true;
    long m_layouts = 0;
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
