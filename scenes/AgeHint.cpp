/*
 * Shows the line object only while the animator's boolean is true and the onboarding flag is
 * clear, calling set_active just when that state differs.
 */
#include "scenes/AgeHint.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "game/onboarding/anfang.h"

namespace scenes {

void AgeHint::declare(engine::Fields& fields) {
    fields.add("line", line);
}

void AgeHint::update() {
    if (animator == nullptr || onboarding == nullptr || line == nullptr) return;
    const bool wanted = animator->boolean("fertig") && !onboarding->aendern;
    if (line->active_self() != wanted) line->set_active(wanted);
}

}  // namespace scenes
