/*
 * Draws a scene in stages: lay_out() builds the draw list and hit areas, the walk draws that list
 * with cached textures, and marks record where each object went and a hash of its look. draw()
 * repaints the whole target, while draw_changes() compares new marks with the last frame's and
 * repaints only the differing areas. It falls back to draw() when the frame key, made from scene,
 * size, safe area and canvas, no longer matches. The free functions at the end use a temporary
 * renderer for offscreen pictures and handle reading back and PNG output.
 */
#include "app/sdl/Renderer.h"

#include <SDL_image.h>

#include "app/sdl/DirtyRects.h"
#include "app/sdl/Hasher.h"
#include "engine/core/Looks.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace desktop {

// Members are initialised in the order the header declares them, so m_measurer must stay ahead of
// m_fitter, and m_cache ahead of m_walk, which are built from them.
Renderer::Renderer(SDL_Renderer* renderer, Fonts& fonts)
    : m_cache(renderer, fonts),
      m_measurer(fonts),
      m_fitter(m_measurer),
      m_walk(renderer, m_cache) {}

Renderer::~Renderer() = default;

void Renderer::scene_started() {
    m_cache.scene_started();
    m_fitter.scene_started();
    m_hit_map.clear();
    // The held object belongs to the old scene and may be gone, so the pointer must not be carried
    // over.
    m_held = nullptr;
    // A new scene's objects may sit at the addresses of the old one's: start afresh.
    m_marks.clear();
    m_last_key = 0;
    m_look_again = true;
}

// The scene and held object go in as pointers, so fingerprints compare frames within one run, not
// between runs.
std::uint64_t Renderer::fingerprint(const engine::Scene& scene, int width, int height) {
    // Laid out on the side: the frame's own layout, its marks and hit areas stay as they are.
    const engine::render::FrameArea area{width, height, {m_safe.x, m_safe.y, m_safe.w, m_safe.h}};
    engine::render::HitAreas hits;
    m_print_list.build(scene, area, &m_fitter, hits);
    Hasher h;
    h.add(width);
    h.add(height);
    h.add(m_held);
    h.add(&scene);
    h.add(frame_key(scene, width, height));
    hash_list(m_print_list, h, m_clock);
    return h.value();
}

// Covers only what forces a full repaint. The held object, the clock and the objects' own looks
// are left out, so pressing a button leads to a partial redraw; unchanged() and the marks deal
// with those.
std::uint64_t Renderer::frame_key(const engine::Scene& scene, int width, int height) const {
    Hasher h;
    h.add(&scene);
    h.add(width);
    h.add(height);
    h.add(m_safe.x);
    h.add(m_safe.y);
    h.add(m_safe.w);
    h.add(m_safe.h);
    h.add(engine::render::canvas_key(scene));
    return h.value();
}

DrawWalk::Frame Renderer::frame(int width, int height) const {
    return DrawWalk::Frame{width, height, m_held, m_clock};
}

void Renderer::lay_out(const engine::Scene& scene, int width, int height) {
    const engine::render::FrameArea area{width, height, {m_safe.x, m_safe.y, m_safe.w, m_safe.h}};
    // The counts are read before the list is built, so a change counted during the build still
    // shows up as a difference next time.
    m_made = Made{engine::Looks::changes(), engine::Looks::poses(), m_held,
                  engine::render::caret_shown(m_clock)};
    m_look_again = false;
    ++m_layouts;
    m_list.build(scene, area, &m_fitter, m_hit_map);
}

bool Renderer::unchanged(const engine::Scene& scene, int width, int height) const {
    // After a new scene or invalidate() the layout's objects may be gone: nothing is known.
    if (m_look_again || m_last_key == 0) return false;
    if (frame_key(scene, width, height) != m_last_key) return false;
    if (engine::Looks::changes() != m_made.changes || m_held != m_made.held) return false;
    // The blink matters only if the layout shows a caret; otherwise each blink would cost a
    // needless survey.
    if (m_list.shows_caret() && engine::render::caret_shown(m_clock) != m_made.caret) return false;
    // Unsigned subtraction stays right even if the counter wraps. Newer poses alone do not make
    // the frame stale: the list is asked whether they affect what it holds.
    const unsigned long posed = engine::Looks::poses() - m_made.poses;
    if (posed != 0 && !m_list.poses_current(posed)) return false;
    return m_list.controls_current();
}

void Renderer::draw(const engine::Scene& scene, int width, int height) {
    m_cache.next_frame();
    lay_out(scene, width, height);
    // A new screen's pictures are made side by side: the first pass notes those not made yet
    // (and starts them on worker threads) and is drawn again once they are there; a pass that
    // lacked none is the frame.
    m_cache.gather_pictures();
    m_walk.draw_whole(m_list, frame(width, height), m_marks);
    if (m_cache.make_gathered() > 0) m_walk.draw_whole(m_list, frame(width, height), m_marks);
    // The key goes with the marks that draw_whole() was just given; together they are the base the
    // next draw_changes() compares against.
    m_last_key = frame_key(scene, width, height);
    // Widened first so that the product is not computed in int.
    m_last_redrawn = static_cast<long>(width) * height;
    m_redrawn_areas.assign(1, SDL_Rect{0, 0, width, height});
}

void Renderer::invalidate() {
    // Zero stands for no known frame: unchanged() then answers false, and draw_changes() sees a
    // differing key and calls draw(). Marks need no clearing, since draw() hands them to a whole
    // pass.
    m_last_key = 0;
}

bool Renderer::draw_changes(const engine::Scene& scene, int width, int height) {
    if (frame_key(scene, width, height) != m_last_key) {
        draw(scene, width, height);
        return true;
    }
    if (unchanged(scene, width, height)) {
        m_redrawn_areas.clear();
        m_last_redrawn = 0;
        return false;
    }
    m_cache.next_frame();
    // A survey finds where everything would be drawn and how it would look; what differs
    // from the last frame (and where things were) is drawn again, the rest of the target keeps
    // its pixels.
    const DrawWalk::Frame now = frame(width, height);
    lay_out(scene, width, height);
    m_walk.survey(m_list, now, m_next);
    std::vector<SDL_Rect> changed;
    auto add = [&](const SDL_Rect& r) {
        if (r.w > 0 && r.h > 0) changed.push_back(r);
    };
    for (const auto& [object, mark] : m_next) {
        const Mark* old = m_marks.find(object);
        if (old == nullptr) {
            add(mark.bounds);
        } else if (old->hash != mark.hash || !SDL_RectEquals(&old->bounds, &mark.bounds)) {
            // Both places are needed. If an object moves from x 0 to x 40, the old area must show
            // what lies behind it and the new one must show the object.
            add(old->bounds);
            add(mark.bounds);
        }
    }
    // Objects missing from the new marks have left the picture, so the area they covered is
    // repainted.
    for (const auto& [object, mark] : m_marks) {
        if (m_next.find(object) == nullptr) add(mark.bounds);
    }
    // Swapped only after both loops, which need the old marks, and before draw_area(), which is
    // passed the current ones.
    m_marks.swap(m_next);
    m_redrawn_areas = merge_dirty_rects(changed, width, height);
    m_last_redrawn = area_of(m_redrawn_areas);
    for (const SDL_Rect& r : m_redrawn_areas) m_walk.draw_area(m_list, now, r, m_marks);
    // False is also possible after a survey, when the marks turn out equal; the layout still
    // counts in layouts().
    return !m_redrawn_areas.empty();
}

// The caller owns the returned surface and frees it with SDL_FreeSurface().
SDL_Surface* render_scene(const engine::Scene& scene, Fonts& fonts, int width, int height,
                          SDL_FRect safe) {
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    if (!sdl) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    {
        // The inner block ends the Renderer's life before SDL_DestroyRenderer(), because its cache
        // and walk still refer to sdl.
        Renderer renderer(sdl, fonts);
        renderer.set_safe_area(safe);
        renderer.draw(scene, width, height);
        // SDL may batch drawing commands; without the flush the surface could lack some of them.
        SDL_RenderFlush(sdl);
    }
    SDL_DestroyRenderer(sdl);
    return surface;
}

bool render_scene_png(const engine::Scene& scene, Fonts& fonts, int width, int height,
                      const std::string& path, std::string& error, SDL_FRect safe) {
    SDL_Surface* surface = render_scene(scene, fonts, width, height, safe);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    // save_png() fills in error itself, and the surface is freed whether or not the write
    // succeeded.
    bool ok = save_png(surface, path, error);
    SDL_FreeSurface(surface);
    return ok;
}

SDL_Surface* read_target(SDL_Renderer* renderer, int width, int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    // The null rectangle asks for the whole target, and SDL is told the surface's pitch but not
    // its height, so width and height must be the target's real size.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                             surface->pitch) != 0) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

bool save_png(SDL_Surface* surface, const std::string& path, std::string& error) {
    if (!surface) {
        error = "no picture";
        return false;
    }
    // SDL_image reports its failures through SDL's own error text. The surface stays the caller's
    // in either case.
    if (IMG_SavePNG(surface, path.c_str()) != 0) {
        error = SDL_GetError();
        return false;
    }
    return true;
}

}  // namespace desktop
