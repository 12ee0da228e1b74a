/*
 * Collects figures frame by frame and sums them up in one line of text. Frames run and frames
 * drawn are counted apart, so averages per frame include those that drew nothing.
 */
#include "app/desktop/FrameStats.h"

#include <algorithm>
#include <cstdio>

namespace desktop {

namespace {

// Takes the sample nearest the rank: with 20 samples and p = 0.95, 0.95 * 19 + 0.5 = 18.55 gives
// index 18, the second largest.
double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    auto i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[i];
}

double median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    // An even count takes the upper of the two middle values, index 2 of 4.
    return v[v.size() / 2];
}

}  // namespace

void FrameStats::frame_run(int width, int height) {
    ++m_frames;
    m_window_pixels = static_cast<double>(width) * height;
}

void FrameStats::frame_shown(double ms, long long redrawn, long long sent) {
    m_draw_ms.push_back(ms);
    m_redrawn += redrawn;
    m_sent += sent;
}

void FrameStats::first_presented(double ms) {
    // Negative means nothing was presented yet.
    if (m_first_present_ms < 0.0) m_first_present_ms = ms;
}

double FrameStats::sent_per_frame() const {
    return m_frames > 0 ? static_cast<double>(m_sent) / static_cast<double>(m_frames) : 0.0;
}

std::string FrameStats::line(long text_renders, long rasterisations) const {
    // Measured against the latest window size: 1,000,000 pixels redrawn over 10 frames of 1000 x
    // 500 make 20%.
    const double share = m_frames > 0 ? 100.0 * static_cast<double>(m_redrawn) /
                                            (static_cast<double>(m_frames) * m_window_pixels)
                                      : 0.0;
    char out[512];
    std::snprintf(out, sizeof out,
                  "stats: first frame presented %.1f ms after start; %ld frames, %ld drawn; "
                  "draw+present median %.2f ms, 95th percentile %.2f ms; %.1f%% of the "
                  "pixels drawn per frame; %ld texts, %ld pictures made; %.0f pixels sent per "
                  "frame",
                  m_first_present_ms, m_frames, drawn(), median(m_draw_ms),
                  percentile(m_draw_ms, 0.95), share, text_renders, rasterisations,
                  sent_per_frame());
    return out;
}

}  // namespace desktop
