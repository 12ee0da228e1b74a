#include "app/sdl/FramePacing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace desktop {

namespace {

// The renderer shows a focused field's caret for the first 0.6 s of every second.
constexpr double kCaretPeriod = 1.0;
constexpr double kCaretShown = 0.6;
// Waits longer than this are treated as waiting for an event.
constexpr double kLongestWait = 24.0 * 3600.0;

double next_blink(double clock_seconds) {
    const double phase = std::fmod(std::max(clock_seconds, 0.0), kCaretPeriod);
    return phase < kCaretShown ? kCaretShown - phase : kCaretPeriod - phase;
}

}  // namespace

bool run_down_glow(const engine::Scene& scene, float dt) {
    bool glowing = false;
    scene.each<engine::Button>([dt, &glowing](engine::Button& b) {
        if (b.pressed_glow > 0.0f) {
            b.pressed_glow = std::max(0.0f, b.pressed_glow - dt);
            // A glow that ends is a change the focus ring watches for.
            if (b.pressed_glow <= 0.0f) b.tell_watchers();
        }
        glowing = glowing || b.pressed_glow > 0.0f;
    });
    return glowing;
}

double front_end_wait(const engine::Scene& scene, double clock_seconds) {
    bool glowing = false;
    scene.each<engine::Button>(
        [&glowing](const engine::Button& b) { glowing = glowing || b.pressed_glow > 0.0f; });
    if (glowing) return 0.0;
    for (const engine::InputField* field : scene.all<engine::InputField>()) {
        if (field->focused && field->enabled() && field->object().active_in_hierarchy()) {
            return next_blink(clock_seconds);
        }
    }
    return std::numeric_limits<double>::infinity();
}

Clock::time_point next_frame_at(Clock::time_point after, Clock::time_point next_tick,
                                double wait_seconds, bool vsync_waited) {
    if (!(wait_seconds > 0.0)) return vsync_waited ? after : next_tick;
    if (wait_seconds >= kLongestWait) return Clock::time_point::max();
    const auto wait =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(wait_seconds));
    return std::max(next_tick, after + wait);
}

}  // namespace desktop
