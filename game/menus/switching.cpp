/*
 * Each bound operation writes its own number to the same animator parameter, and the animator's
 * transitions react to it. The animator is looked up in the start hook, so an operation has an
 * effect only after that.
 */
#include "game/menus/switching.h"

#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"

namespace game {

void switching::declare(engine::Fields& fields) {
    fields.add("animator", animator, "the animator that slides the tier panels of the level map");
    fields.op("switchscene", "slides from the easy tier on to the middle tier",
              [this] { switchscene(); });
    fields.op("back", "slides from the middle tier back to the easy tier", [this] { back(); });
    fields.op("schwerhin", "slides on to the hard tier", [this] { schwerhin(); });
    fields.op("schwerback", "slides back from the hard tier", [this] { schwerback(); });
}

void switching::start() {
    animator = object().get<engine::Animator>();
}

// The value stays set until the next operation overwrites it; without an animator the press does
// nothing.
void switching::set_back(int value) {
    if (animator != nullptr) animator->set_integer("back", value);
}

void switching::switchscene() {
    set_back(-1);
}

void switching::back() {
    set_back(7);
}

void switching::schwerhin() {
    set_back(5);
}

void switching::schwerback() {
    set_back(8);
}

}  // namespace game
