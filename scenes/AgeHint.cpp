/*
 * Keeps one line's visibility equal to a condition read from the animator and the onboarding card,
 * flipping it only on a mismatch.
 */
#include "scenes/AgeHint.h"

#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "game/onboarding/anfang.h"

namespace scenes {

void AgeHint::declare(engine::Fields& fields) {
    fields.add("line", line,
               "the friendly line under the age slider, shown while the age hint wants it");
}

// A missing reference counts as following, so update never flips, or dereferences, a null line.
bool AgeHint::follows() const {
    if (animator == nullptr || onboarding == nullptr || line == nullptr) return true;
    const bool wanted = animator->boolean("fertig") && !onboarding->aendern;
    return line->active_self() == wanted;
}

void AgeHint::start() {
    if (animator != nullptr) watch(*animator);
    if (onboarding != nullptr) watch(*onboarding);
}

void AgeHint::update() {
    sleep();
    if (!follows()) line->set_active(!line->active_self());
}

}  // namespace scenes
