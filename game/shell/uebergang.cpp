#include "game/shell/uebergang.h"

#include "engine/core/Engine.h"

namespace game {

void uebergang::declare(engine::Fields& fields) {
    fields.add("ende", ende);
}

void uebergang::update() {
    ende -= delta_time();
    if (ende <= 0.0f) engine().scenes().load(0);
}

}  // namespace game
