/*
 * Moves a Pace between the struct, its preference keys and a single number for the answer history,
 * which can also be put into words. Reading begins with a default Pace and changes only what it
 * recognises, so an unknown value leaves that setting as designed. Storing and reading must agree
 * on the special values, and so must the two history functions on their bits.
 */
#include "game/state/Pace.h"

#include <string_view>

#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"

namespace game {

bool Pace::as_designed() const {
    return *this == Pace{};
}

Pace read_pace(const engine::PreferenceStore& prefs) {
    Pace p;
    const std::int32_t t = prefs.get_int(keys::pace_time);
    if (t == -1) {
        p.no_time_limit = true;
    } else if (t == 2 || t == 3 || t == 5 || t == 10) {
        p.time_factor = t;
    }
    const std::int32_t h = prefs.get_int(keys::pace_hearts);
    if (h == 5) {
        p.hearts = 5;
    } else if (h == -1) {
        p.hearts = 0;
    }
    p.show_me = prefs.get_int(keys::pace_help) == 1;
    return p;
}

namespace {

// Here 0 means "as designed" and is never written. That is why no losing, which is 0 hearts in a
// Pace, is stored as -1.
void set_or_clear(engine::PreferenceStore& prefs, const char* key, std::int32_t value) {
    if (value == 0) {
        if (prefs.has(key)) prefs.remove(key);
    } else {
        prefs.set_int(key, value);
    }
}

}  // namespace

void store_pace(engine::PreferenceStore& prefs, const Pace& pace) {
    const std::int32_t t = pace.no_time_limit ? -1 : (pace.time_factor == 1 ? 0 : pace.time_factor);
    set_or_clear(prefs, keys::pace_time, t);
    set_or_clear(prefs, keys::pace_hearts, pace.hearts == 5 ? 5 : (pace.hearts == 0 ? -1 : 0));
    set_or_clear(prefs, keys::pace_help, pace.show_me ? 1 : 0);
}

// The engine reads the same key for the motion of every animation.
static_assert(std::string_view(keys::calm_motion) == std::string_view(engine::calm_motion_key));

bool read_calm_motion(const engine::PreferenceStore& prefs) {
    return prefs.get_int(keys::calm_motion) == 1;
}

void store_calm_motion(engine::PreferenceStore& prefs, bool calm) {
    set_or_clear(prefs, keys::calm_motion, calm ? 1 : 0);
}

namespace {

// All four time bits set, which none of the factors 2, 3, 5 and 10 does. The flags start at 16,
// just above these bits.
constexpr std::int32_t kNoLimit = 15;
constexpr std::int32_t kTimeBits = 15;
constexpr std::int32_t kFiveHearts = 16;
constexpr std::int32_t kNoLosing = 32;
constexpr std::int32_t kShowMe = 64;
constexpr std::int32_t kKnownBits = kTimeBits | kFiveHearts | kNoLosing | kShowMe;

}  // namespace

// A factor of 10 with five hearts gives 10 | 16 = 26. The factor is not masked, so it has to stay
// below 15 to keep clear of kNoLimit and the flags.
std::int32_t history_pace(const Pace& pace) {
    std::int32_t v = pace.no_time_limit ? kNoLimit : (pace.time_factor > 1 ? pace.time_factor : 0);
    if (pace.hearts == 5) v |= kFiveHearts;
    if (pace.hearts == 0) v |= kNoLosing;
    if (pace.show_me) v |= kShowMe;
    return v;
}

Pace pace_of_history(std::int32_t value) {
    Pace p;
    const std::int32_t time = value & kTimeBits;
    if (time == kNoLimit) {
        p.no_time_limit = true;
    } else if (time == 2 || time == 3 || time == 5 || time == 10) {
        p.time_factor = time;
    }
    if ((value & kFiveHearts) != 0) {
        p.hearts = 5;
    } else if ((value & kNoLosing) != 0) {
        p.hearts = 0;
    }
    p.show_me = (value & kShowMe) != 0;
    return p;
}

std::string pace_words(std::int32_t value) {
    if (value == 0) return "designed";
    const Pace p = pace_of_history(value);
    // A value with bits of its own (written by a later game, or edited) is not read as less.
    const std::int32_t time = value & kTimeBits;
    // Time bits of 4, for example, leave the factor at 1; 1 is not 4, so the value is reported as
    // "changed".
    const bool known_time = time == 0 || time == kNoLimit || p.time_factor == time;
    if ((value & ~kKnownBits) != 0 || !known_time) return "changed";
    std::string words;
    auto add = [&words](const std::string& w) { words += (words.empty() ? "" : " + ") + w; };
    if (p.no_time_limit) add("no time limit");
    if (p.time_factor > 1) add("time x" + std::to_string(p.time_factor));
    if (p.hearts == 5) add("5 hearts");
    if (p.hearts == 0) add("no losing");
    if (p.show_me) add("show me");
    return words;
}

// With factor 5 a designed 20 seconds become 100; 50 seconds left count as 50 × 0.2 = 10, half the
// budget on either clock.
float bonus_scale(const Pace& pace) {
    return pace.time_factor > 1 ? 1.0f / static_cast<float>(pace.time_factor) : 1.0f;
}

}  // namespace game
