/*
 * Counts ende down and loads the main menu once it reaches zero.
 */
#include "game/shell/uebergang.h"

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneManager.h"
#include "game/state/SceneIndex.h"

namespace game {

void uebergang::declare(engine::Fields& fields) {
    fields.add("ende", ende, "seconds after the object becomes active until the main menu loads");
}

void uebergang::update() {
    ende -= delta_time();
    if (ende <= 0.0f) engine().scenes().load(scene::kMainMenu);
    // ende holds the time left: 0.5 less a 0.2 second frame sleeps another 0.3.
    wake_in(ende);
}

}  // namespace game
