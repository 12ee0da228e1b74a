#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

namespace desktop {

class Display;
class Renderer;

/// The rectangles to send of a frame's redrawn areas: each clipped to the width x height
/// window, empty ones dropped, and all of them replaced by their bounding box when there are
/// more than max_rects (many small updates cost the display server more than one larger one).
[[nodiscard]] std::vector<SDL_Rect> areas_to_send(const std::vector<SDL_Rect>& areas, int width,
                                                  int height, std::size_t max_rects = 16);

/// Pixels covered by the rectangles (overlaps counted once per rectangle).
[[nodiscard]] long long pixel_count(const std::vector<SDL_Rect>& rects);

/// Shows a drawn frame in the window. A target that keeps its pixels (the software renderer
/// drawing into the window's surface) sends only the areas the renderer drew again, so the
/// display server's work follows what changed; other renderers present the whole frame.
class Presenter {
  public:
    explicit Presenter(const Display& display) : m_display(&display) {}

    /// Presents the frame the renderer just drew; whole sends the whole window (after the
    /// target lost its pixels, a resize or expose, or an overlay drawn over the scene).
    /// Returns the pixels sent.
    long long present(const Renderer& renderer, bool whole);

  private:
    const Display* m_display;
};

}  // namespace desktop
