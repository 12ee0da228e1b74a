#pragma once

namespace engine {

/// Frame time: scaled (stops while the time scale is 0) and unscaled.
class Time {
  public:
    /// The longest scaled frame time handed to the game after a stall, in seconds.
    static constexpr float max_delta = 1.0f / 3.0f;

    /// Starts a frame that took real_dt seconds.
    void begin_frame(float real_dt);

    /// Scaled frame time in seconds: real frame time x time scale, capped at max_delta.
    [[nodiscard]] float delta_time() const { return m_delta; }
    /// Real frame time in seconds, not scaled and not capped.
    [[nodiscard]] float unscaled_delta_time() const { return m_unscaled; }
    [[nodiscard]] float time_scale() const { return m_scale; }
    void set_time_scale(float scale) { m_scale = scale < 0.0f ? 0.0f : scale; }
    /// Frames begun since the engine started.
    [[nodiscard]] long frame_count() const { return m_frames; }
    /// Scaled seconds since the engine started.
    [[nodiscard]] double time() const { return m_time; }
    /// Real seconds since the engine started (not scaled and not capped).
    [[nodiscard]] double unscaled_time() const { return m_unscaled_time; }

  private:
    float m_delta = 0.0f;
    float m_unscaled = 0.0f;
    float m_scale = 1.0f;
    long m_frames = 0;
    double m_time = 0.0;
    double m_unscaled_time = 0.0;
};

}  // namespace engine
