/*
 * Hides one panel while another is showing. awake() watches both, so update() can sleep between
 * changes.
 */
#include "game/shell/checkactive.h"

#include "engine/core/Fields.h"
#include "engine/core/Object.h"

namespace game {

void checkactive::declare(engine::Fields& fields) {
    fields.add("start", start, "the panel whose showing hides the other");
    fields.add("start2", start2, "the panel hidden while the first one shows");
}

void checkactive::awake() {
    if (start != nullptr) watch(*start);
    if (start2 != nullptr) watch(*start2);
}

void checkactive::update() {
    sleep();
    if (start == nullptr || start2 == nullptr) return;
    // Nothing here shows start2 again once start goes away.
    if (start->active_in_hierarchy()) start2->set_active(false);
}

}  // namespace game
