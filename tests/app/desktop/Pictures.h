#pragma once

// Helpers for the front-end tests: a font set shared by the tests of one program, software
// pictures of scenes, and pixel counting inside canvas rectangles.

#include <SDL.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "app/sdl/Fonts.h"
#include "app/sdl/Renderer.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

namespace pictures {

/// DejaVu Sans, loaded once for the whole test program.
inline desktop::Fonts& fonts() {
    static desktop::Fonts* f = [] {
        auto* set = new desktop::Fonts();
        std::string message;
        set->load("", message);
        return set;
    }();
    return *f;
}

struct Rgba {
    int r, g, b, a;
};

/// A software picture of a scene that stays alive (with its renderer) so that tests can draw
/// again, hit-test and read pixels.
class Canvas {
  public:
    Canvas(int w, int h) : m_w(w), m_h(h) {
        m_surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        m_sdl = SDL_CreateSoftwareRenderer(m_surface);
        m_renderer = std::make_unique<desktop::Renderer>(m_sdl, fonts());
    }
    ~Canvas() {
        m_renderer.reset();
        SDL_DestroyRenderer(m_sdl);
        SDL_FreeSurface(m_surface);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void draw(const engine::Scene& scene) {
        m_renderer->draw(scene, m_w, m_h);
        SDL_RenderFlush(m_sdl);
    }
    desktop::Renderer& renderer() { return *m_renderer; }
    /// Finishes the drawing queued on the renderer.
    void flush() { SDL_RenderFlush(m_sdl); }
    SDL_Surface* surface() { return m_surface; }
    [[nodiscard]] int width() const { return m_w; }
    [[nodiscard]] int height() const { return m_h; }

    /// Pixels per canvas unit (a 1920 x 1080 canvas fitted into the picture).
    [[nodiscard]] float unit() const { return std::min(m_w / 1920.0f, m_h / 1080.0f); }
    /// The pixel of a canvas point (offset from the canvas centre, y down).
    [[nodiscard]] SDL_Point at(float x, float y) const {
        return SDL_Point{static_cast<int>(m_w * 0.5f + x * unit()),
                         static_cast<int>(m_h * 0.5f + y * unit())};
    }

    [[nodiscard]] Rgba pixel(int x, int y) const {
        x = std::clamp(x, 0, m_w - 1);
        y = std::clamp(y, 0, m_h - 1);
        auto* row = static_cast<const std::uint8_t*>(m_surface->pixels) + y * m_surface->pitch;
        std::uint32_t v;
        std::memcpy(&v, row + x * 4, 4);
        return Rgba{static_cast<int>((v >> 16) & 255), static_cast<int>((v >> 8) & 255),
                    static_cast<int>(v & 255), static_cast<int>(v >> 24)};
    }
    [[nodiscard]] Rgba pixel_at(float cx, float cy) const {
        SDL_Point p = at(cx, cy);
        return pixel(p.x, p.y);
    }

    /// Counts the pixels inside the canvas rectangle (centre cx, cy; size w x h) for which
    /// pred holds.
    int count(float cx, float cy, float w, float h, const std::function<bool(Rgba)>& pred) const {
        SDL_Point a = at(cx - w / 2, cy - h / 2);
        SDL_Point b = at(cx + w / 2, cy + h / 2);
        int n = 0;
        for (int y = std::max(0, a.y); y < std::min(m_h, b.y); ++y) {
            for (int x = std::max(0, a.x); x < std::min(m_w, b.x); ++x) {
                if (pred(pixel(x, y))) ++n;
            }
        }
        return n;
    }

    /// Writes the picture to the output folder of the test build (for people to look at).
    void save(const std::string& name) const {
        std::string dir = STARSUMS_OUTPUT_DIR;
        mkdir(dir.c_str(), 0755);
        std::string error;
        desktop::save_png(m_surface, dir + "/" + name + ".png", error);
    }

  private:
    int m_w, m_h;
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_sdl = nullptr;
    std::unique_ptr<desktop::Renderer> m_renderer;
};

inline bool near(Rgba p, engine::Color c, int tolerance = 12) {
    auto v = [](float f) { return static_cast<int>(f * 255.0f + 0.5f); };
    return std::abs(p.r - v(c.r)) <= tolerance && std::abs(p.g - v(c.g)) <= tolerance &&
           std::abs(p.b - v(c.b)) <= tolerance;
}

/// Gold of the star artwork: strong red and green, little blue.
inline bool gold(Rgba p) {
    return p.r > 220 && p.g > 140 && p.g < 235 && p.b < 110;
}
/// The red of hearts.
inline bool heart_red(Rgba p) {
    return p.r > 190 && p.g < 120 && p.b < 140;
}
/// Near white.
inline bool whitish(Rgba p) {
    return p.r > 235 && p.g > 235 && p.b > 235;
}
/// Dark ink of labels.
inline bool inky(Rgba p) {
    return p.r < 110 && p.g < 110 && p.b < 150;
}

/// Whether two pictures of one size show the same colours; the first difference is reported.
inline bool same_pixels(const Canvas& a, const Canvas& b) {
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const Rgba p = a.pixel(x, y), q = b.pixel(x, y);
            if (p.r != q.r || p.g != q.g || p.b != q.b) {
                ADD_FAILURE() << "first difference at " << x << "," << y;
                return false;
            }
        }
    }
    return true;
}

/// Builds a scene from builder under index 900 and starts it.
inline engine::Scene& start(engine::Engine& engine, std::function<void(engine::Scene&)> builder) {
    engine.scenes().add(900, "test scene", std::move(builder));
    engine.scenes().load_now(900);
    return *engine.scenes().active();
}

}  // namespace pictures
