#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <utility>

#include "app/desktop/Options.h"

namespace desktop {

struct DeviceProfile;

/// The game's window and the SDL renderer that draws into it.
class Display {
  public:
    /// Opens the window (sized for the profile or the options) and its renderer: the software
    /// one unless the options ask for the graphics card and it can be had. Returns nullptr with
    /// a one-line reason in error when there is no window or nothing draws into it. SDL's
    /// video must be started.
    static std::unique_ptr<Display> open(const Options& options, const DeviceProfile* profile,
                                         std::string& error);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    [[nodiscard]] SDL_Window* window() const { return m_window; }
    [[nodiscard]] SDL_Renderer* renderer() const { return m_sdl; }
    /// Whether presenting waits for the screen's refresh by itself.
    [[nodiscard]] bool vsync() const { return m_vsync; }
    /// Whether the target keeps its pixels between frames (the software renderer draws into
    /// the window's own surface): then only what changed needs drawing and sending.
    [[nodiscard]] bool keeps_pixels() const { return m_keeps_pixels; }
    /// The drawing area in pixels (at least 1 x 1).
    [[nodiscard]] std::pair<int, int> pixel_size() const;
    /// Pixels per window unit, across and down (window events come in window units).
    [[nodiscard]] std::pair<float, float> pixel_scale() const;

  private:
    Display() = default;

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_sdl = nullptr;
    bool m_vsync = false;
    bool m_keeps_pixels = false;
};

/// Starts SDL's video and events for the game's window. Returns false with a one-line reason.
bool start_video(const Options& options, std::string& error);

}  // namespace desktop
