/*
 * Holds one text in nine languages and copies the one for the stored language number into endwort.
 * That happens once, in the early start hook, so other components can read endwort from their
 * start hooks on. A language changed later has no effect on endwort until that hook runs again.
 */
#include "game/language/sprache.h"

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/state/Progress.h"

namespace game {

void sprache::declare(engine::Fields& fields) {
    fields.add("endwort", endwort,
               "the text for the current language, picked when the scene starts");
    fields.add("englisch", englisch, "the English text");
    fields.add("italienisch", italienisch, "the Italian text");
    fields.add("russisch", russisch, "the Russian text");
    // The declared name is spelled with "ö", unlike the member, so a lookup by name has to use
    // "Französich".
    fields.add("Französich", Franzoesich, "the French text");
    fields.add("spanisch", spanisch, "the Spanish text");
    fields.add("portugiesisch", portugiesisch, "the Portuguese text");
    fields.add("deutsch", deutsch, "the German text");
    fields.add("tuerkisch", tuerkisch, "the Turkish text");
    fields.add("schwedisch", schwedisch, "the Swedish text");
}

// Returns a reference into this component, so it must not outlive it.
const std::string& sprache::text_for(std::int32_t language) const {
    switch (language) {
        case 1:
            return deutsch;
        case 3:
            return spanisch;
        case 4:
            return italienisch;
        case 5:
            return russisch;
        case 6:
            return portugiesisch;
        case 7:
            return Franzoesich;
        case 8:
            return tuerkisch;
        case 11:
            return schwedisch;
        default:
            return englisch;
    }
}

void sprache::awake() {
    const std::int32_t language = engine().prefs().get_int(keys::sprache);
    engine().log().debug(std::to_string(language) + "spraache");
    endwort = text_for(language);
}

}  // namespace game
