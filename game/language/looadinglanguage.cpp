/*
 * Replaces a loading panel's caption with "LOADING" at scene start, unless the stored language
 * number is 1 (German), where the scene's own text stays.
 */
#include "game/language/looadinglanguage.h"

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Label.h"
#include "game/state/Progress.h"

namespace game {

void looadinglanguage::declare(engine::Fields& fields) {
    fields.add("loading", loading, "the caption of the loading panel (\"LOADING\" outside German)");
}

void looadinglanguage::start() {
    if (engine().prefs().get_int(keys::sprache) == 1) return;
    if (loading != nullptr) loading->set_text("LOADING");
}

}  // namespace game
