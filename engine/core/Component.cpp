/*
 * Switches a component on or off and reaches the engine's services through the scene of its
 * object.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {

void Component::set_enabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // Before awake() only the flag changes.
    if (enabled && m_awoken) on_enable();
}

Engine& Component::engine() const {
    return m_object->scene().engine();
}

float Component::delta_time() const {
    return engine().time().delta_time();
}

}  // namespace engine
