/*
 * Offers one operation, menue, which loads the main menu scene directly, with no loading panel or
 * background load.
 */
#include "game/shell/zurueck.h"

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneManager.h"
#include "game/state/SceneIndex.h"

namespace game {

void zurueck::declare(engine::Fields& fields) {
    fields.op("menue", "goes back to the main menu", [this] { menue(); });
}

void zurueck::menue() {
    engine().scenes().load(scene::kMainMenu);
}

}  // namespace game
