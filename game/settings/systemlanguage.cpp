/*
 * Writes the default volume and language once, with the anfang preference as the marker that keeps
 * later starts from overwriting the player's choices.
 */
#include "game/settings/systemlanguage.h"

#include "engine/core/Engine.h"
#include "engine/platform/Device.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/state/Progress.h"

namespace game {

std::int32_t systemlanguage::language_number(const std::string& code) {
    struct Entry {
        const char* code;
        std::int32_t number;
    };
    // Chinese and Japanese have no interface of their own yet and get English.
    static constexpr Entry kTable[] = {
        {"de", 1}, {"fr", 7}, {"ru", 5}, {"pt", 6}, {"en", 2},  {"es", 3},
        {"it", 4}, {"tr", 8}, {"zh", 2}, {"ja", 2}, {"sv", 11},
    };
    // The whole code must match, case included: "de" gives 1, while "de-DE" falls through to 2.
    for (const Entry& e : kTable) {
        if (code == e.code) return e.number;
    }
    return 2;
}

void systemlanguage::awake() {
    auto& prefs = engine().prefs();
    if (prefs.get_int(keys::anfang) == 2) return;
    prefs.set_float(keys::volume, 0.7f);
    prefs.set_int(keys::sprache, language_number(engine().device().info().language));
    // Set last, so the marker is written only after both defaults.
    prefs.set_int(keys::anfang, 2);
}

}  // namespace game
