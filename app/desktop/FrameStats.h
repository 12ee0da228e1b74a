#pragma once

#include <string>
#include <vector>

namespace desktop {

/// The figures the window game prints with --stats: how soon the first frame showed, how many
/// frames ran and were drawn, how long drawing and presenting took, and how much of the
/// window was drawn again and sent to the screen.
class FrameStats {
  public:
    /// A frame ran (drawn or not) in a window of width x height pixels.
    void frame_run(int width, int height);
    /// The frame drew redrawn pixels and sent sent pixels, in ms of drawing and presenting.
    void frame_shown(double ms, long long redrawn, long long sent);
    /// The first frame was presented ms after the start (only the first call counts).
    void first_presented(double ms);

    [[nodiscard]] long frames() const { return m_frames; }
    [[nodiscard]] long drawn() const { return static_cast<long>(m_draw_ms.size()); }
    /// Pixels sent to the screen per frame run, on average.
    [[nodiscard]] double sent_per_frame() const;

    /// The stats line (texts and pictures as the renderer counted them).
    [[nodiscard]] std::string line(long text_renders, long rasterisations) const;

  private:
    long m_frames = 0;
    std::vector<double> m_draw_ms;
    long long m_redrawn = 0;
    long long m_sent = 0;
    double m_window_pixels = 1.0;
    double m_first_present_ms = -1.0;
};

}  // namespace desktop
