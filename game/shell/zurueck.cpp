#include "game/shell/zurueck.h"

#include "engine/core/Engine.h"

namespace game {

void zurueck::declare(engine::Fields& fields) {
    fields.op("menue", [this] { menue(); });
}

void zurueck::menue() {
    engine().scenes().load(0);
}

}  // namespace game
