/*
 * Weighs the content's height against the view's on each wake and flips the sign only when the
 * answer has changed, then stays asleep.
 */
#include "scenes/MoreBelow.h"

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/ui/ScrollView.h"

namespace scenes {

void MoreBelow::declare(engine::Fields& fields) {
    fields.add("sign", sign, "the sign that there is more below in the scroll view");
}

bool MoreBelow::wanted() const {
    if (view == nullptr || view->content == nullptr) return false;
    // With 300 units of overflow, position 0.01 leaves 3 units below, so the sign is hidden.
    const float below = view->content->size().y - view->object().size().y;
    // Scrolled to within a few units of the bottom counts as there.
    return below > 0.0f && view->vertical_position() * below > 4.0f;
}

void MoreBelow::start() {
    if (view != nullptr) watch(*view);
}

void MoreBelow::update() {
    sleep();
    if (sign != nullptr && sign->active_self() != wanted()) sign->set_active(wanted());
}

}  // namespace scenes
