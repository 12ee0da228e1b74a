#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {

void Component::set_enabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    if (enabled && m_awoken) on_enable();
}

Engine& Component::engine() const {
    return m_object->scene().engine();
}

float Component::delta_time() const {
    return engine().time().delta_time();
}

double Component::next_update_in() const {
    switch (m_need) {
        case Need::Frame:
            return 0.0;
        case Need::Animate:
            return engine().time().time_scale() > 0.0f ? 0.0 : never;
        case Need::Wait:
            return scaled_wait(m_wait - (engine().time().time() - m_wait_from));
        case Need::Sleep:
            return never;
        case Need::Undeclared:
            break;
    }
    return m_has_update ? 0.0 : never;
}

void Component::wake_in(double scaled) {
    m_need = Need::Wait;
    m_wait = scaled;
    m_wait_from = m_object != nullptr ? engine().time().time() : 0.0;
}

double Component::scaled_wait(double scaled) const {
    if (!(scaled > 0.0)) return 0.0;
    const double scale = engine().time().time_scale();
    if (!(scale > 0.0)) return never;
    const double capped = scaled < longest_scaled_wait ? scaled : longest_scaled_wait;
    return capped / scale;
}

}  // namespace engine
