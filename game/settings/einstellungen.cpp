/*
 * Opens one of two panels on request; opening one leaves the other as it is, and closing them is
 * done elsewhere.
 */
#include "game/settings/einstellungen.h"

#include "game/state/SceneRefs.h"

#include "engine/core/Fields.h"

namespace game {

void einstellungen::declare(engine::Fields& fields) {
    fields.add("panel", panel, "the age dialog");
    fields.add("panel2", panel2, "the language panel");
    fields.op("alter", "opens the age dialog", [this] { alter(); });
    fields.op("sprache", "opens the language panel", [this] { sprache(); });
}

void einstellungen::alter() {
    show(panel);
}

void einstellungen::sprache() {
    show(panel2);
}

}  // namespace game
