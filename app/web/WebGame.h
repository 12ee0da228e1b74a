#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/sdl/EventTranslation.h"
#include "app/sdl/Fonts.h"
#include "app/sdl/InputRouter.h"
#include "app/sdl/Renderer.h"
#include "engine/core/Engine.h"

namespace app {
class Console;
}
namespace engine {
class SdlAudioBackend;
}

namespace web {

/// What the page's address asks for (?developer, ?console, ?seed=N, ?renderer=webgl|software).
struct WebOptions {
    bool developer = false;
    bool console = false;
    bool software = false;
    /// The question draws' seed: fresh from the browser's entropy unless ?seed=N fixes it.
    std::uint64_t seed = 0;
    /// The parental gate's own seed, used when fresh_gate is set (otherwise the gate keeps its
    /// fixed seed, as in the console and with ?seed=N).
    std::uint64_t gate_seed = 0;
    bool fresh_gate = false;
};

/// The game in the page's canvas: the desktop's renderer, fonts and input router over the same
/// engine and scenes, the store in the browser's storage, frames driven by the browser's
/// animation frames (one step() each) instead of a loop of its own.
class WebGame : public desktop::FrontEvents {
  public:
    /// Opens the canvas, the store and the sound, and loads the first scene. Returns nullptr
    /// (after one line on the browser's console) when there is nothing to draw with.
    static std::unique_ptr<WebGame> start(const WebOptions& options);
    ~WebGame() override;
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;

    /// One frame: the queued browser events, the engine's frame, drawing what changed, and
    /// the store written back to the browser when the frame committed.
    void step();
    /// The page was hidden (true) or shown again (false): time stops, sound pauses and the
    /// store is committed and written back, as when a phone app goes to the background.
    void page_hidden(bool hidden);
    /// The system's reduced motion (prefers-reduced-motion) changed: the game's motion is
    /// calm while it is on, whatever the child's own setting.
    void reduced_motion(bool reduce);
    /// A script face the page fetched has arrived: texts are drawn again with it.
    void faces_arrived();
    /// Runs one console line (only with ?console) and returns its answer lines.
    std::string console(const std::string& line);
    /// Text the page's own text box took (a phone's on-screen keyboard types there): it goes
    /// to the game's input field that has the keyboard, after `erase` characters are erased.
    /// Returns the field's text afterwards.
    std::string type_into_field(int erase, const std::string& text, bool enter);
    /// A tap at (x, y) in CSS pixels, as the page's text box passes it on to the game.
    void tap(float x, float y);
    /// A finger at (x, y) in CSS pixels: phase 0 down, 1 moved, 2 up. The page passes touches
    /// on; SDL's own finger events are dropped, as SDL measures them against the canvas's size
    /// in CSS pixels but places them in its device pixels.
    void touch(int phase, float x, float y);
    /// Where the object at the path was last drawn, in CSS pixels of the page ("x y w h"), or
    /// "absent" (only with ?console: tests press what the player sees).
    std::string where(const std::string& path) const;
    /// Median and 95th percentile of the last frames' work in milliseconds, and their count.
    std::string frame_stats() const;
    /// What the page shows over a screen held upright: a line of text in the game's language
    /// (for a phone, or for a narrow window when `touch` is false), then Sumi as an SVG document.
    std::string turn_screen(bool touch) const;

    // The canvas's own events.
    /// Device pixels per CSS pixel of the canvas, across and down.
    [[nodiscard]] std::pair<float, float> pixel_scale() const override;
    [[nodiscard]] std::pair<int, int> pixel_size() const override;
    void resized() override;
    void exposed() override { m_force_draw = true; }
    bool own_key(SDL_Keycode key) override;

  private:
    WebGame() = default;
    void draw();
    /// Gives the software renderer a picture of the canvas's size in device pixels to draw
    /// into (again after the page changed size); false when there is none.
    bool fit_picture();
    /// Shows what the software renderer drew again on the canvas.
    void present_changes();
    void make_next_clip();
    /// Lays the page's text box over the game's visible input field, or hides it.
    void place_text_box();

    WebOptions m_options;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_sdl = nullptr;
    bool m_keeps_pixels = false;
    /// The software renderer's picture, in device pixels, and a copy of its pixels for the page.
    SDL_Texture* m_picture = nullptr;
    int m_picture_w = 0;
    int m_picture_h = 0;
    std::vector<std::uint32_t> m_pixels;
    std::unique_ptr<desktop::Fonts> m_fonts;
    std::unique_ptr<engine::Engine> m_engine;
    std::unique_ptr<desktop::Renderer> m_renderer;
    std::unique_ptr<desktop::InputRouter> m_router;
    std::unique_ptr<app::Console> m_console;
    engine::SdlAudioBackend* m_audio = nullptr;
    bool m_persistent = false;
    bool m_hidden = false;
    bool m_force_draw = true;
    std::uint64_t m_last_print = 0;
    long m_frame = 0;
    double m_started_ms = 0.0;
    double m_last_ms = 0.0;
    int m_clips_made = 0;
    std::string m_text_box;
    std::vector<double> m_step_ms;
    std::size_t m_step_at = 0;
};

}  // namespace web
