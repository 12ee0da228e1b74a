/*
 * Hands the scene's glow and wait questions to the engine's renderer code, and turns a wait in
 * seconds into the time of the next frame.
 */
#include "app/sdl/FramePacing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/ControlClock.h"

namespace desktop {

namespace {

// Waits longer than this are treated as waiting for an event.
constexpr double kLongestWait = 24.0 * 3600.0;

}  // namespace

bool run_down_glow(const engine::Scene& scene, float dt) {
    return engine::render::run_down_glow(scene, dt);
}

double front_end_wait(const engine::Scene& scene, double clock_seconds) {
    return engine::render::controls_wait(scene, clock_seconds);
}

Clock::time_point next_frame_at(Clock::time_point after, Clock::time_point next_tick,
                                double wait_seconds, bool vsync_waited) {
    // Negated so that NaN also counts as animating.
    if (!(wait_seconds > 0.0)) return vsync_waited ? after : next_tick;
    // Infinity must leave here, since the cast below cannot hold it in the clock's integer ticks.
    if (wait_seconds >= kLongestWait) return Clock::time_point::max();
    const auto wait =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(wait_seconds));
    return std::max(next_tick, after + wait);
}

}  // namespace desktop
