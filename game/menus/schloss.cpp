#include "game/menus/schloss.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Numbers.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Label.h"
#include "game/state/Progress.h"
#include "game/state/SceneIndex.h"
#include "game/state/SceneRefs.h"

namespace game {

namespace {

// A shake lasts this long; the timer rests at this value while no shake runs, which is also
// how a press tells that it may start one.
constexpr float kShakeSeconds = 0.5f;

}  // namespace

void schloss::declare(engine::Fields& fields) {
    fields.add("level", level, "this button's level number within its tier, 1 to 35");
    fields.add("schwierigkeit", schwierigkeit,
               "this button's tier code: \"m\" middle, \"s\" hard, any other text easy");
    fields.add("leveltext", leveltext, "the label that shows the level number");
    fields.add("voll1", voll1, "the first filled star");
    fields.add("voll2", voll2, "the second filled star");
    fields.add("voll3", voll3, "the third filled star");
    fields.add("leer1", leer1, "the first empty star");
    fields.add("leer2", leer2, "the second empty star");
    fields.add("leer3", leer3, "the third empty star");
    fields.add("Animator", Animator, "the button's own shake, played on a press of a locked level");
    fields.add("level2", level2, "the level's number across the tiers");
    fields.add("tta", tta, "the global level number minus 1000, which names the level's star key");
    fields.add("sch", sch, "the tier constant of this mode and tier");
    fields.add("alter", alter, "the stored age value, limited by the mode's age cap");
    fields.add("aklevel", aklevel, "the highest open level number of this tier");
    fields.add("anzahl", anzahl, "the star count to show");
    fields.add("sterne", sterne, "the star count the level map showed last (its star-cache key)");
    fields.add("sternstring", sternstring,
               "the star-cache key's start: the global level number and \"sternl\"");
    fields.add("s1", s1, "the lower question bound computed for this level");
    fields.add("s2", s2, "the upper question bound computed for this level");
    fields.add("eins", eins, "seconds left of the shake; 0.5 while no shake runs");
    fields.add("y", y, "2 while the button shakes, 1 otherwise");
    fields.op("schloossdruck", "the press: starts an open level, shakes a locked one",
              [this] { schloossdruck(); });
}

engine::Object* schloss::lock_marker() const {
    return object().child(1);
}

bool schloss::locked() const {
    engine::Object* marker = lock_marker();
    return marker != nullptr && marker->active_in_hierarchy();
}

void schloss::start() {
    auto& prefs = engine().prefs();
    // Without a mode the button keeps the scene's look, and with the timer at 0 a press on it
    // starts no shake: the whole map stays inert.
    const Mode* mode = find_mode(prefs.get_int(keys::modus));
    if (mode == nullptr) return;
    const std::string suffix = mode->suffix;

    const std::int32_t tier = tier_index_of_code(schwierigkeit);
    level2 = global_level(level, tier);
    sch = mode->tier_constant[tier];
    tta = engine::wrap_sub(level2, 1000);
    alter = prefs.get_int(keys::spalter);

    // A won level shows its best star count; any stored count other than 1 or 2 shows three.
    if (prefs.get_int(keys::completion(level2, suffix)) == level2) {
        const std::int32_t best = prefs.get_int(keys::star(level2, suffix));
        anzahl = best == 1 ? 1 : best == 2 ? 2 : 3;
    }

    // The cache keeps the highest count ever shown, so the shown stars never fall.
    sternstring = keys::star_cache(level2, "");
    const std::string cache_key = keys::star_cache(level2, suffix);
    sterne = prefs.get_int(cache_key);
    if (sterne < anzahl) {
        prefs.set_int(cache_key, anzahl);
    } else {
        anzahl = sterne;
    }

    eins = kShakeSeconds;
    y = 1;
    if (leveltext != nullptr) leveltext->set_text(std::to_string(level));

    aklevel = engine::wrap_add(prefs.get_int(keys::tier_counter(level2, suffix)), 3);
    if (aklevel == 0) aklevel = 1;

    alter = std::min(alter, mode->age_cap);
    const Bounds bounds = level_bounds(sch, alter, level);
    s1 = bounds.s1;
    s2 = bounds.s2;

    if (aklevel >= level) {
        if (engine::Object* marker = lock_marker()) marker->set_active(false);
    }
    if (locked()) return;
    show_stars();
}

void schloss::show_stars() {
    // The scene has every star switched off; counts outside 0..3 (only a cache written by
    // hand holds one) switch none on.
    switch (anzahl) {
        case 0:
            show(leer1);
            show(leer2);
            show(leer3);
            break;
        case 1:
            show(voll1);
            show(leer2);
            show(leer3);
            break;
        case 2:
            show(voll1);
            show(voll2);
            show(leer3);
            break;
        case 3:
            show(voll1);
            show(voll2);
            show(voll3);
            break;
        default:
            break;
    }
}

void schloss::schloossdruck() {
    auto& prefs = engine().prefs();
    if (!locked()) {
        prefs.set_int(keys::load2, 2);
        const Mode* mode = find_mode(prefs.get_int(keys::modus));
        if (mode == nullptr) return;
        const std::string suffix = mode->suffix;
        prefs.set_int(keys::levellos(suffix), level);
        prefs.set_int(keys::splevel(suffix), level2);
        prefs.set_int(keys::s1(suffix), s1);
        prefs.set_int(keys::s2(suffix), s2);
        prefs.set_int(keys::nalter, alter);
        prefs.set_int(keys::level(suffix), level);
        prefs.set_int(keys::sschw(suffix), sch);
        engine().scenes().load(scene::kLevelRun);
        return;
    }
    // y is checked as well as the timer: two presses delivered in the same frame both find
    // the timer untouched, and a second raise would leave y at 3, where the timer never runs
    // and the button could never shake again.
    if (eins == kShakeSeconds && y != 2) {
        Animator = object().get<engine::Animator>();
        if (Animator != nullptr) Animator->set_enabled(true);
        y = engine::wrap_add(y, 1);
    }
}

void schloss::update() {
    if (y == 2) {
        eins -= delta_time();
        if (eins <= 0.0f) {
            if (Animator != nullptr) Animator->set_enabled(false);
            eins = kShakeSeconds;
            y = 1;
        }
    }
    if (y == 2) {
        wake_in(eins);
    } else {
        sleep();
    }
}

}  // namespace game
