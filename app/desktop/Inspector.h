#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <vector>

namespace engine {
class Scene;
class Object;
}  // namespace engine

namespace desktop {

class Fonts;
class Renderer;

/// A developer's look into the running scene (F12): a translucent dark panel at the right of
/// the window that lists, for the object under the pointer, its path and every component's
/// type name with its named fields as "name = value", in the words the console answers with.
/// With nothing under the pointer it lists the scene's first objects that have named fields.
///
/// The panel is drawn on top of the finished frame, in window pixels, and is no part of the
/// scene: it reads the objects and never changes them or the store. Its lines are rebuilt
/// when the object under the pointer changes and otherwise a few times a second, and their
/// textures are made only for lines whose text changed. While it is off it costs nothing.
class Inspector {
  public:
    /// One line of the panel: an object's path (depth 0), a component's type name (1), or
    /// a field or the operations of a component (2).
    struct Line {
        std::string text;
        int depth;
    };

    Inspector(SDL_Renderer* renderer, Fonts& fonts);
    ~Inspector();
    Inspector(const Inspector&) = delete;
    Inspector& operator=(const Inspector&) = delete;

    void toggle() { set_on(!m_on); }
    void set_on(bool on);
    [[nodiscard]] bool on() const { return m_on; }

    /// Where the pointer is, in window pixels.
    void pointer(float x, float y);
    /// Forgets the objects of the previous scene (call at every scene start).
    void scene_started();

    /// Draws the panel over what the renderer just drew of scene (call after the scene's
    /// draw, before presenting). seconds is a steady clock that paces the rebuilding of the
    /// lines. Does nothing while off.
    void draw(const engine::Scene& scene, const Renderer& renderer, int width, int height,
              double seconds);

    /// Draws a frame: the scene (only what changed when incremental, for a target that keeps
    /// its pixels), then the panel over it when it is on. While the panel shows, and in the
    /// first frame after it was taken away, the whole scene is drawn, so that no change-only
    /// pass leaves the panel's old pixels behind or darkens them twice. Returns whether
    /// anything was drawn.
    bool draw_frame(Renderer& renderer, const engine::Scene& scene, int width, int height,
                    bool incremental, double seconds);
    /// Whether the next frame must be drawn whole: the panel shows, or its pixels are still
    /// on the target.
    [[nodiscard]] bool covers_frame() const { return m_on || m_on_target; }

    /// The lines shown by the last draw().
    [[nodiscard]] const std::vector<Line>& lines() const { return m_lines; }
    /// Where the panel was last drawn, in window pixels (empty before the first draw).
    [[nodiscard]] SDL_Rect panel() const { return m_panel; }

    /// The lines that describe object: its path, then each component's type name with its
    /// fields and operations.
    [[nodiscard]] static std::vector<Line> describe(const engine::Object& object);
    /// The lines for the object under the pointer (nullptr: none) in scene: the object and
    /// those of its ancestors that have named fields, or, with no object, the scene's first
    /// objects that have named fields; at most max_lines lines of whole objects (the first
    /// object is always listed, cut to max_lines).
    [[nodiscard]] static std::vector<Line> build(const engine::Scene& scene,
                                                 const engine::Object* hovered,
                                                 std::size_t max_lines);

  private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };

    void layout(int width, int height);
    Texture* texture_for(const Line& line);
    void release();

    SDL_Renderer* m_renderer;
    Fonts* m_fonts;
    bool m_on = false;
    // The panel's pixels are on the target (drawn, and no whole scene drawn since).
    bool m_on_target = false;
    float m_x = -1.0f, m_y = -1.0f;

    const engine::Scene* m_scene = nullptr;
    const engine::Object* m_target = nullptr;
    bool m_have_target = false;
    double m_built_at = -1.0;
    int m_width = 0, m_height = 0;

    std::vector<Line> m_lines;
    SDL_Rect m_panel{0, 0, 0, 0};
    int m_px = 14;
    int m_line_h = 17;
    std::size_t m_max_lines = 1;
    // Line textures keyed by depth and text; those not shown by the last rebuild are let go.
    std::map<std::string, Texture> m_textures;
};

}  // namespace desktop
