#pragma once

#include <initializer_list>
#include <vector>

namespace game {

/// One step of a timeline: from the frame its owner's clock has counted down to `at` seconds
/// or below, act runs on every frame the step is looked at. A step that must act once keeps
/// its own flag in the owner (the owner's fields say what has been done).
template <class Owner>
struct TimelineStep {
    float at = 0.0f;
    /// Looked at only on frames the clock runs (otherwise on every frame, running or not).
    bool while_running = true;
    void (Owner::*act)() = nullptr;
};

/// A sequence of steps with their times, counted down on a clock field of its owner. A frame
/// of a running timeline calls on_frame (when set), moves the clock back by the frame's time
/// and then looks at each step in order.
template <class Owner>
class Timeline {
  public:
    Timeline(float Owner::*clock, void (Owner::*on_frame)(),
             std::initializer_list<TimelineStep<Owner>> steps)
        : m_clock(clock), m_on_frame(on_frame), m_steps(steps) {}

    void advance(Owner& owner, bool running, float dt) const {
        if (running) {
            if (m_on_frame != nullptr) (owner.*m_on_frame)();
            owner.*m_clock -= dt;
        }
        for (const TimelineStep<Owner>& step : m_steps) {
            if (step.while_running && !running) continue;
            if (owner.*m_clock <= step.at) (owner.*step.act)();
        }
    }

    [[nodiscard]] const std::vector<TimelineStep<Owner>>& steps() const { return m_steps; }

  private:
    float Owner::*m_clock;
    void (Owner::*m_on_frame)();
    std::vector<TimelineStep<Owner>> m_steps;
};

}  // namespace game
