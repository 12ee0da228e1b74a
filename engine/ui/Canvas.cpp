/*
 * Copies the reference resolution into the object's size, at awake and on each change.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Object.h"

namespace engine {

void Canvas::set_reference_resolution(Vec2 r) {
    m_reference = r;
    object().set_size(r);
}

void Canvas::awake() {
    object().set_size(m_reference);
}

}  // namespace engine
