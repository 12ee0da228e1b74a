/*
 * Puts a drawn frame on the screen, sending just the changed pixels where the target keeps its
 * contents. present takes the areas left by the renderer's last draw, so it must follow that draw;
 * areas_to_send trims them to the window and limits their number. Where a partial update is
 * impossible, the whole frame is presented, and the returned count then covers the whole window.
 */
#include "app/desktop/Presenter.h"

#include <algorithm>

#include "app/desktop/Display.h"
#include "app/sdl/Renderer.h"

namespace desktop {

std::vector<SDL_Rect> areas_to_send(const std::vector<SDL_Rect>& areas, int width, int height,
                                    std::size_t max_rects) {
    const SDL_Rect window{0, 0, width, height};
    std::vector<SDL_Rect> out;
    for (const SDL_Rect& area : areas) {
        SDL_Rect clipped;
        if (SDL_IntersectRect(&area, &window, &clipped)) out.push_back(clipped);
    }
    if (out.size() <= max_rects) return out;
    SDL_Rect box = out.front();
    // Two areas spanning x 0 to 10 and 90 to 100 become one box 100 wide, gap included.
    for (const SDL_Rect& r : out) SDL_UnionRect(&box, &r, &box);
    return {box};
}

long long pixel_count(const std::vector<SDL_Rect>& rects) {
    long long n = 0;
    for (const SDL_Rect& r : rects) n += static_cast<long long>(r.w) * r.h;
    return n;
}

long long Presenter::present(const Renderer& renderer, bool whole) {
    const auto [w, h] = m_display->pixel_size();
    if (!m_display->keeps_pixels()) {
        SDL_RenderPresent(m_display->renderer());
        return static_cast<long long>(w) * h;
    }
    // The software renderer has drawn into the window's surface once its queue is run; only
    // the areas drawn again need to reach the screen.
    SDL_RenderFlush(m_display->renderer());
    const std::vector<SDL_Rect> rects = whole ? std::vector<SDL_Rect>{SDL_Rect{0, 0, w, h}}
                                              : areas_to_send(renderer.last_redrawn_areas(), w, h);
    if (rects.empty()) return 0;
    if (SDL_UpdateWindowSurfaceRects(m_display->window(), rects.data(),
                                     static_cast<int>(rects.size())) != 0) {
        // A failed partial update falls back to presenting everything.
        SDL_RenderPresent(m_display->renderer());
        return static_cast<long long>(w) * h;
    }
    return pixel_count(rects);
}

}  // namespace desktop
