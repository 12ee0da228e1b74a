#include "game/state/Pace.h"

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

float bonus_scale(const Pace& pace) {
    return pace.time_factor > 1 ? 1.0f / static_cast<float>(pace.time_factor) : 1.0f;
}

}  // namespace game
