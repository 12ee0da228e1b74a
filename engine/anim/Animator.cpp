/*
 * Plays keyframed poses for named states and writes the result onto the object, asking for frames
 * only while something can change. Each state is stored with a motionless calm twin, and entering
 * a state fixes which of the two plays until the next entry. An update takes at most one due
 * transition, advances the clip time, samples the clip and writes the pose if it differs. Changes
 * to states, transitions, parameters or time end in declare_need(), which picks between waking,
 * waiting, animating and sleeping.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"

namespace engine {

Keyframe Clip::sample(float t) const {
    if (keys.empty()) return Keyframe{};
    float len = length();
    if (loop && len > 0.0f) {
        // With a length of 2, t = 5 wraps to 1; fmod keeps the sign, so -0.5 needs the length
        // added to become 1.5. A time of exactly the length wraps to 0, the loop's start.
        t = std::fmod(t, len);
        if (t < 0.0f) t += len;
    }
    if (t <= keys.front().time) return keys.front();
    if (t >= keys.back().time) return keys.back();
    // Finds the first key not before t, which relies on the keys being in ascending time order.
    // The early returns above leave only times strictly between the first and the last key.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Keyframe& b = keys[i];
        if (t > b.time) continue;
        const Keyframe& a = keys[i - 1];
        float span = b.time - a.time;
        float u = span > 0.0f ? (t - a.time) / span : 1.0f;
        auto mix = [u](float x, float y) { return x + (y - x) * u; };
        Keyframe k;
        k.time = t;
        k.offset = Vec2{mix(a.offset.x, b.offset.x), mix(a.offset.y, b.offset.y)};
        k.scale = Vec2{mix(a.scale.x, b.scale.x), mix(a.scale.y, b.scale.y)};
        k.rotation = mix(a.rotation, b.rotation);
        k.alpha = mix(a.alpha, b.alpha);
        // Visibility cannot be blended, so the earlier key's value holds for the stretch.
        k.visible = a.visible;
        return k;
    }
    return keys.back();
}

namespace {

// Times are left out and the comparison is exact: even a tiny difference counts as movement, so
// still_for() does not sleep through a slow change.
bool same_pose(const Keyframe& a, const Keyframe& b) {
    return a.offset.x == b.offset.x && a.offset.y == b.offset.y && a.scale.x == b.scale.x &&
           a.scale.y == b.scale.y && a.rotation == b.rotation && a.alpha == b.alpha &&
           a.visible == b.visible;
}

// Alpha and visibility do not count as motion, so calm_clip() leaves a pure fade or blink as it
// is.
bool moves(const Keyframe& a, const Keyframe& b) {
    return a.offset.x != b.offset.x || a.offset.y != b.offset.y || a.scale.x != b.scale.x ||
           a.scale.y != b.scale.y || a.rotation != b.rotation;
}

// The calm dip: the alpha falls to this share and comes back within the fade's seconds.
constexpr float kDipAlpha = 0.6f;
constexpr float kDipSeconds = 0.25f;

// How much of its resting size a key shows, 0 to 1 (a key larger than its rest shows all).
float size_share(const Keyframe& k, const Keyframe& rest) {
    // Taking absolute values lets a mirrored key (-1 against 1) count as full size, and a rest
    // size near zero gives 1 instead of a division by zero. The smaller axis decides: (0.5, 1)
    // against (1, 1) gives 0.5.
    auto share = [](float s, float r) {
        if (std::fabs(r) < 1e-6f) return 1.0f;
        return std::clamp(std::fabs(s) / std::fabs(r), 0.0f, 1.0f);
    };
    return std::min(share(k.scale.x, rest.scale.x), share(k.scale.y, rest.scale.y));
}

}  // namespace

Clip calm_clip(const Clip& clip) {
    bool moving = false;
    for (std::size_t i = 1; i < clip.keys.size(); ++i) {
        moving = moving || moves(clip.keys[i - 1], clip.keys[i]);
    }
    // An empty or single-key clip also leaves here, so front() and back() below have a key to
    // return.
    if (!moving) return clip;
    // A clip that shrinks its object to nothing rests, until it has faded, where it began.
    Keyframe rest = clip.loop ? clip.keys.front() : clip.keys.back();
    if (std::fabs(rest.scale.x) < 1e-3f || std::fabs(rest.scale.y) < 1e-3f)
        rest = clip.keys.front();
    Clip out;
    out.loop = clip.loop;
    bool fades = false;  // a key grows from or shrinks to (almost) nothing
    for (const Keyframe& k : clip.keys) {
        Keyframe q = k;
        q.offset = rest.offset;
        q.scale = rest.scale;
        q.rotation = rest.rotation;
        // Lost size turns into lost alpha: a pop from scale 0 to 1 at full alpha becomes a fade
        // from 0 to 1.
        const float share = size_share(k, rest);
        q.alpha = k.alpha * share;
        fades = fades || share < 0.5f;
        out.keys.push_back(q);
    }
    if (clip.loop) {
        // A loop that dipped would blink for ever: it keeps the alpha of its rest.
        for (Keyframe& k : out.keys) k.alpha = rest.alpha;
        return out;
    }
    if (fades) return out;
    // One short dip at the start, in place of the motion.
    const float end = std::min(kDipSeconds, out.length());
    if (!(end > 0.0f)) return out;
    const float mid = end / 2.0f;
    // A triangle that is 1 at both ends and kDipAlpha in the middle. With end = 0.25 and mid =
    // 0.125, t = 0.0625 has depth 0.5 and gives 1 - 0.4 * 0.5 = 0.8.
    auto dip = [&](float t) {
        const float depth = t <= mid ? t / mid : (end - t) / (end - mid);
        return 1.0f - (1.0f - kDipAlpha) * std::clamp(depth, 0.0f, 1.0f);
    };
    // Both are sampled from the undimmed keys, before the list is rebuilt. sample() may return a
    // key with its own time, so the times are set afterwards.
    Keyframe at_mid = out.sample(mid);
    Keyframe at_end = out.sample(end);
    at_mid.time = mid;
    at_end.time = end;
    std::vector<Keyframe> keys;
    for (const Keyframe& k : out.keys) {
        if (k.time < end) {
            Keyframe d = k;
            d.alpha *= dip(k.time);
            keys.push_back(d);
        }
    }
    at_mid.alpha *= dip(mid);
    // Each goes in after keys of equal or earlier time, which keeps the list sorted. The end key
    // needs no dimming, as the dip is back at 1 there.
    for (const Keyframe& k : {at_mid, at_end}) {
        auto it = keys.begin();
        while (it != keys.end() && it->time <= k.time) ++it;
        keys.insert(it, k);
    }
    // Keys from the end of the dip onwards stay untouched, so the clip keeps its length.
    for (const Keyframe& k : out.keys) {
        if (k.time >= end) keys.push_back(k);
    }
    out.keys = std::move(keys);
    return out;
}

double Clip::still_for(float t) const {
    constexpr double kForever = std::numeric_limits<double>::infinity();
    const float len = length();
    if (keys.size() < 2 || !(len > 0.0f) || (!loop && t >= len)) return kForever;
    if (loop) {
        t = std::fmod(t, len);
        if (t < 0.0f) t += len;
    }
    // Stretch j runs from keys[j - 1] to keys[j]; stretch 0 is the time before the first key,
    // which shows the first key's pose.
    std::size_t j = 0;
    while (j < keys.size() && keys[j].time <= t) ++j;
    double round = 0.0;  // clip time added by going round the loop
    double end = t;
    // A loop whose poses are all equal would go round without end; two laps' worth of steps prove
    // that nothing changes.
    for (std::size_t steps = 0; steps < 2 * keys.size() + 2; ++steps) {
        if (j == keys.size()) {
            if (!loop) return kForever;
            // Round the loop, where the last pose gives way to the first.
            if (!same_pose(keys.back(), keys.front())) return std::max(0.0, end - t);
            round += len;
            j = 0;
        }
        // With keys at 0, 1 and 2, the first two alike, t = 0.25 passes the first stretch (end =
        // 1), stops at the second and returns 0.75. If t already lies in a moving stretch, end is
        // still t and the result is 0.
        if (j > 0 && !same_pose(keys[j - 1], keys[j])) return std::max(0.0, end - t);
        end = round + keys[j].time;
        ++j;
    }
    return kForever;
}

void Animator::declare(Fields& fields) {
    fields.add("calm", m_calm,
               "true while the current state plays its calm clip (no motion, fades)");
}

void Animator::add_state(std::string name, Clip clip) {
    if (m_default.empty()) m_default = name;
    // The calm form must be made before the next line moves the name and the clip away.
    m_calm_clips[name] = calm_clip(clip);
    m_clips[std::move(name)] = std::move(clip);
    declare_need();
}

void Animator::add_transition(Transition t) {
    m_transitions.push_back(std::move(t));
    declare_need();
}

void Animator::play(const std::string& state) {
    // An unknown state is ignored and the current one plays on; naming the current state restarts
    // it.
    if (m_clips.count(state) == 0) return;
    enter(state);
    // A disabled animator stays frozen, but remembers the state it was told to play.
    if (enabled()) apply_pose();
    declare_need();
}

void Animator::set_integer(const std::string& name, std::int32_t value) {
    // Compared before the write. An unset parameter reads as 0, so the count check makes a first
    // write of 0 a change too.
    const bool changed = integer(name) != value || m_ints.count(name) == 0;
    m_ints[name] = value;
    declare_need();
    if (changed) tell_watchers();
}

void Animator::set_bool(const std::string& name, bool value) {
    const bool changed = boolean(name) != value || m_bools.count(name) == 0;
    m_bools[name] = value;
    declare_need();
    if (changed) tell_watchers();
}

std::int32_t Animator::integer(const std::string& name) const {
    auto it = m_ints.find(name);
    return it == m_ints.end() ? 0 : it->second;
}

bool Animator::boolean(const std::string& name) const {
    auto it = m_bools.find(name);
    return it != m_bools.end() && it->second;
}

void Animator::awake() {
    // A state chosen by an earlier play() is kept rather than replaced by the default.
    if (m_state.empty() && !m_default.empty()) enter(m_default);
    if (enabled()) apply_pose();
    declare_need();
}

void Animator::on_enable() {
    if (!m_default.empty()) enter(m_default);
    apply_pose();
    declare_need();
}

void Animator::enter(const std::string& state) {
    m_state = state;
    m_time = 0.0f;
    // Read once per entry, so a change of the setting midway does not swap the clip under a
    // running state.
    m_calm = engine().calm_motion();
}

const Clip* Animator::current_clip() const {
    const auto& clips = m_calm ? m_calm_clips : m_clips;
    auto it = clips.find(m_state);
    return it == clips.end() ? nullptr : &it->second;
}

// Unset parameters read as 0 or false, so Equals 0 and IsFalse hold before anything is set.
bool Animator::holds(const Condition& c) const {
    switch (c.op) {
        case Condition::Op::Equals:
            return integer(c.parameter) == c.value;
        case Condition::Op::NotEquals:
            return integer(c.parameter) != c.value;
        case Condition::Op::Greater:
            return integer(c.parameter) > c.value;
        case Condition::Op::Less:
            return integer(c.parameter) < c.value;
        case Condition::Op::IsTrue:
            return boolean(c.parameter);
        case Condition::Op::IsFalse:
            return !boolean(c.parameter);
    }
    return false;
}

const Transition* Animator::due_transition() const {
    // The first match in the order of adding wins. The returned pointer goes into m_transitions,
    // so it must not be kept across add_transition().
    for (const Transition& t : m_transitions) {
        // Without this, a transition from any state would restart its own target every frame.
        if (t.to == m_state) continue;
        if (!t.from.empty() && t.from != m_state) continue;
        // A transition without conditions stays true and is due at once.
        bool all = true;
        for (const Condition& c : t.conditions) all = all && holds(c);
        // Targets without a clip are passed over, so update() enters only states that exist.
        if (all && m_clips.count(t.to)) return &t;
    }
    return nullptr;
}

void Animator::update() {
    // One transition per update: in a chain A to B to C, B gets this frame and declare_need()
    // wakes the animator for C.
    if (const Transition* t = due_transition()) enter(t->to);
    m_time += delta_time();
    apply_pose();
    declare_need();
}

void Animator::declare_need() {
    // Checked before the clip, or an animator resting on a finished clip would sleep through a
    // transition that has come due.
    if (due_transition() != nullptr) return wake();
    const Clip* current = current_clip();
    if (current == nullptr) return sleep();
    const Clip& clip = *current;
    // Past its end a clip holds its last pose; a clip of one pose never moves.
    const bool moving = clip.length() > 0.0f && (clip.loop || m_time < clip.length());
    if (!moving) return sleep();
    const double still = clip.still_for(m_time);
    if (still == never) return sleep();
    if (still > 0.0) return wake_in(still);
    animate();
}

void Animator::apply_pose() {
    const Clip* clip = current_clip();
    if (clip == nullptr) return;
    Keyframe k = clip->sample(m_time);
    // Reading goes through the const pose(), so the mutable one is called only when there is
    // something to write.
    const Pose& now = std::as_const(object()).pose();
    const bool same = now.offset.x == k.offset.x && now.offset.y == k.offset.y &&
                      now.scale.x == k.scale.x && now.scale.y == k.scale.y &&
                      now.rotation == k.rotation && now.alpha == k.alpha &&
                      now.visible == k.visible;
    // An unchanged pose also leaves the watchers untold.
    if (same) return;
    Pose& p = object().pose();
    p.offset = k.offset;
    p.scale = k.scale;
    p.rotation = k.rotation;
    p.alpha = k.alpha;
    p.visible = k.visible;
    tell_watchers();
}

}  // namespace engine
