#include "game/shell/checkactive.h"

#include "engine/core/Object.h"

namespace game {

void checkactive::declare(engine::Fields& fields) {
    fields.add("start", start, "the panel whose showing hides the other");
    fields.add("start2", start2, "the panel hidden while the first one shows");
}

void checkactive::update() {
    if (start == nullptr || start2 == nullptr) return;
    if (start->active_in_hierarchy()) start2->set_active(false);
}

double checkactive::next_update_in() const {
    const bool clash = start != nullptr && start2 != nullptr && start->active_in_hierarchy() &&
                       start2->active_self();
    return clash ? 0.0 : never;
}

}  // namespace game
