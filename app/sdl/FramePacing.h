#pragma once

#include <chrono>

namespace engine {
class Scene;
}

namespace desktop {

using Clock = std::chrono::steady_clock;

/// The window's frames: 60 a second while anything moves.
inline constexpr double kFrameSeconds = 1.0 / 60.0;

/// Runs down the pressed look of the scene's buttons by dt seconds of real time; true while
/// a button still shows it.
bool run_down_glow(const engine::Scene& scene, float dt);

/// Seconds until what the front end itself animates in the scene next changes, at
/// clock_seconds on the clock the renderer's caret blinks by: 0 while a button's pressed look
/// runs down, the next blink of a focused input field's caret, infinity when nothing moves.
[[nodiscard]] double front_end_wait(const engine::Scene& scene, double clock_seconds);

/// When the next frame is due, after a frame that ended at `after`. wait_seconds is how long
/// the game and the front end can both wait (0: they animate, infinity: only an event changes
/// anything); next_tick is the frame rate's next tick; vsync_waited says that presenting
/// already waited for the screen. An animating frame keeps the frame rate, a waiting one is
/// due when the wait ends (not before the next tick), and an idle one only at an event
/// (Clock::time_point::max()).
[[nodiscard]] Clock::time_point next_frame_at(Clock::time_point after, Clock::time_point next_tick,
                                              double wait_seconds, bool vsync_waited);

}  // namespace desktop
