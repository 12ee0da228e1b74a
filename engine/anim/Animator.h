#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

/// One keyframe of a clip; values between keyframes are interpolated linearly (visible
/// switches at the keyframe).
struct Keyframe {
    float time = 0.0f;
    Vec2 offset;
    Vec2 scale{1.0f, 1.0f};
    float rotation = 0.0f;
    float alpha = 1.0f;
    bool visible = true;
};

/// A short animation of an object's pose.
struct Clip {
    std::vector<Keyframe> keys;
    bool loop = false;
    /// Clip length in seconds (the last keyframe's time).
    [[nodiscard]] float length() const { return keys.empty() ? 0.0f : keys.back().time; }
    /// The pose at time t (clamped, or wrapped for looping clips).
    [[nodiscard]] Keyframe sample(float t) const;
    /// Seconds of clip time from t during which the pose stays as it is at t: up to the next
    /// keyframe that differs from its neighbour before it (round the loop for a looping clip);
    /// 0 while the pose moves, infinity once a clip that does not loop holds its last pose.
    [[nodiscard]] double still_for(float t) const;
};

/// The calm form of a clip, played while the engine's motion is calm: every keyframe keeps its
/// time, visibility and alpha, but the clip no longer moves, grows or turns; it holds the pose
/// it rests in (its last keyframe's, a loop's first, or the first of one that shrinks to nothing).
/// A growth from or a shrink to nothing (a pop, a heart that breaks) becomes a fade in or out, and
/// any other motion of a clip that ends (a shake, a hop, a wiggle) one short dip of the alpha at
/// its start. A loop holds still. The clip keeps its length, so whatever waits for its end waits as
/// long.
[[nodiscard]] Clip calm_clip(const Clip& clip);

/// A transition condition on a parameter.
struct Condition {
    enum class Op { Equals, NotEquals, Greater, Less, IsTrue, IsFalse };
    std::string parameter;
    Op op = Op::Equals;
    std::int32_t value = 0;
};

/// Moves to `to` when every condition holds, from `from` (empty: from any state other than
/// `to`).
struct Transition {
    std::string from;
    std::string to;
    std::vector<Condition> conditions;
};

/// Named states with clips, and transitions on integer and boolean parameters. It writes
/// the current clip's pose onto its object every frame while enabled; a disabled animator is
/// frozen where it is. Enabling it again restarts the default state.
class Animator : public Component {
  public:
    const char* type_name() const override { return "Animator"; }
    /// Field "calm": whether the current state plays its calm clip.
    void declare(Fields& fields) override;

    /// Adds a state; the first one added is the default state.
    void add_state(std::string name, Clip clip);
    void add_transition(Transition t);

    /// Plays a state from its beginning.
    void play(const std::string& state);
    void set_integer(const std::string& name, std::int32_t value);
    void set_bool(const std::string& name, bool value);
    [[nodiscard]] std::int32_t integer(const std::string& name) const;
    [[nodiscard]] bool boolean(const std::string& name) const;

    [[nodiscard]] const std::string& state() const { return m_state; }
    [[nodiscard]] float state_time() const { return m_time; }
    /// Whether the current state plays its calm clip (the engine's motion was calm when it
    /// began).
    [[nodiscard]] bool calm() const { return m_calm; }

    void awake() override;
    void on_enable() override;
    void update() override;

  private:
    /// Declares what the animator needs after each change of its state: the next frame
    /// while a transition's conditions hold, frames while a clip moves, the wait through a
    /// stretch of the clip where the pose holds still, and sleep once the clip has come to
    /// rest (a finished clip; a moving one also rests while the time scale is 0).
    void declare_need();
    [[nodiscard]] const Transition* due_transition() const;
    void enter(const std::string& state);
    void apply_pose();
    bool holds(const Condition& c) const;
    [[nodiscard]] const Clip* current_clip() const;

    std::map<std::string, Clip> m_clips;
    std::map<std::string, Clip> m_calm_clips;
    std::string m_default;
    std::vector<Transition> m_transitions;
    std::map<std::string, std::int32_t> m_ints;
    std::map<std::string, bool> m_bools;
    std::string m_state;
    float m_time = 0.0f;
    bool m_calm = false;
};

}  // namespace engine
