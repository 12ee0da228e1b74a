/*
 * Starts SDL's video, then makes a window and the renderer bound to it, and answers how large the
 * drawing area is. start_video() has to succeed before Display::open(). The sizes are asked of SDL
 * at each call, so a resize or a move to a denser screen needs no bookkeeping here.
 */
#include "app/desktop/Display.h"

#include <algorithm>
#include <tuple>

#include "app/sdl/Platform.h"

namespace desktop {

bool start_video(const Options& options, std::string& error) {
    if (options.software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Keeps a full-screen window on the screen when another window takes the focus.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) return true;
    error = std::string("cannot open a display: ") + SDL_GetError() +
            " (is DISPLAY or WAYLAND_DISPLAY set? SDL_VIDEODRIVER=offscreen runs without one)";
    return false;
}

std::unique_ptr<Display> Display::open(const Options& options, const DeviceProfile* profile,
                                       std::string& error) {
    int win_w = 1280, win_h = 720;
    if (profile) std::tie(win_w, win_h) = window_size_for(*profile, 1280, 800);
    // A width from the options wins over the profile's size and brings its height along.
    if (options.width > 0) {
        win_w = options.width;
        win_h = options.height;
    }
    std::string title = "Starsums";
    if (profile) title += std::string(" (") + profile->name + ")";
    // Held by the pointer from here on, so an early return destroys whatever was already made.
    std::unique_ptr<Display> d(new Display());
    d->m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   win_w, win_h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!d->m_window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(d->m_window, 480, 270);
    if (!options.software) {
        d->m_sdl = SDL_CreateRenderer(d->m_window, -1,
                                      SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        // Provisional: the renderer's own flags confirm or clear it below.
        d->m_vsync = d->m_sdl != nullptr;
    }
    // Reached when software was asked for or the accelerated renderer could not be made.
    if (!d->m_sdl) d->m_sdl = SDL_CreateRenderer(d->m_window, -1, SDL_RENDERER_SOFTWARE);
    if (!d->m_sdl) {
        error = std::string("cannot draw into the window: ") + SDL_GetError();
        return nullptr;
    }
    // The software renderer draws into the window's own pixels, which stay as they are between
    // frames. Other renderers swap buffers whose content is undefined afterwards.
    if (SDL_RendererInfo info; SDL_GetRendererInfo(d->m_sdl, &info) == 0) {
        d->m_vsync = d->m_vsync && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        d->m_keeps_pixels = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    return d;
}

Display::~Display() {
    // The renderer draws into the window, so it goes first.
    if (m_sdl) SDL_DestroyRenderer(m_sdl);
    if (m_window) SDL_DestroyWindow(m_window);
}

std::pair<int, int> Display::pixel_size() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(m_sdl, &w, &h) != 0 || w <= 0 || h <= 0) {
        SDL_GetWindowSize(m_window, &w, &h);
    }
    return {std::max(w, 1), std::max(h, 1)};
}

// On a dense screen a window 1280 units wide with 2560 pixels gives 2.0 across.
std::pair<float, float> Display::pixel_scale() const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(m_window, &ww, &wh);
    const auto [pw, ph] = pixel_size();
    return {static_cast<float>(pw) / static_cast<float>(std::max(ww, 1)),
            static_cast<float>(ph) / static_cast<float>(std::max(wh, 1))};
}

}  // namespace desktop
