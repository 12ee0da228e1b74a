/*
 * Writes 1 to "onpress0" through the "press" operation and keeps no state, so repeated presses
 * leave the same stored value.
 */
#include "game/daily/pressdaily.h"

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/state/Progress.h"

namespace game {

void pressdaily::declare(engine::Fields& f) {
    f.op("press", "clears the daily screen's press flag (\"onpress0\" = 1)", [this] { press(); });
}

void pressdaily::press() {
    engine().prefs().set_int(keys::onpress0, 1);
}

}  // namespace game
