#include "game/settings/einstellungen.h"

#include "game/state/SceneRefs.h"

#include "engine/core/Fields.h"

namespace game {

void einstellungen::declare(engine::Fields& fields) {
    fields.add("panel", panel);
    fields.add("panel2", panel2);
    fields.op("alter", [this] { alter(); });
    fields.op("sprache", [this] { sprache(); });
}

void einstellungen::alter() {
    show(panel);
}

void einstellungen::sprache() {
    show(panel2);
}

}  // namespace game
