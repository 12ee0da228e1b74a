/*
 * Turns what a component last declared about its next frame into a real-time wait, and passes its
 * watches on to the scene. A declared wait is kept as a length and a start time, so the time left
 * is worked out afresh at each question. A pending notice overrides any declaration.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Looks.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {

void Component::set_enabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    Looks::changed();
    if (enabled) m_noticed = true;
    // Before awake() has run, enabling only leaves the notice, and on_enable() is not called.
    if (enabled && m_awoken) on_enable();
}

Engine& Component::engine() const {
    return m_object->scene().engine();
}

float Component::delta_time() const {
    return engine().time().delta_time();
}

double Component::next_update_in() const {
    if (m_noticed) return 0.0;
    switch (m_need) {
        case Need::Frame:
            return 0.0;
        case Need::Animate:
            return engine().time().time_scale() > 0.0f ? 0.0 : never;
        case Need::Wait:
            return scaled_wait(m_wait - (engine().time().time() - m_wait_from));
        case Need::RealWait: {
            const double left = m_wait - (engine().time().unscaled_time() - m_wait_from);
            return left > 0.0 ? left : 0.0;
        }
        case Need::Sleep:
            return never;
        case Need::Undeclared:
            break;
    }
    // m_has_update starts true and turns false once the base update() has run, so an undeclared
    // component asks for frames until then.
    return m_has_update ? 0.0 : never;
}

void Component::wake_in(double scaled) {
    m_need = Need::Wait;
    m_wait = scaled;
    // The clock is reached through the object, so without one the wait counts from time 0.
    m_wait_from = m_object != nullptr ? engine().time().time() : 0.0;
}

void Component::watch(const Component& source) {
    m_object->scene().watch(&source, *this);
}

void Component::watch(const Object& source) {
    m_object->scene().watch(&source, *this);
}

void Component::watch_scene() {
    m_object->scene().watch_all(*this);
}

void Component::watch(const Engine& source) {
    m_object->scene().watch(&source, *this);
}

void Component::watch_key(std::string_view key) {
    m_object->scene().watch_key(key, *this);
}

void Component::tell_watchers() const {
    if (m_object != nullptr) m_object->scene().changed(this);
}

void Component::wake_after(double seconds) {
    m_need = Need::RealWait;
    m_wait = seconds;
    m_wait_from = m_object != nullptr ? engine().time().unscaled_time() : 0.0;
}

double Component::scaled_wait(double scaled) const {
    // Written as a negation so that NaN also counts as a wait that is over.
    if (!(scaled > 0.0)) return 0.0;
    const double scale = engine().time().time_scale();
    if (!(scale > 0.0)) return never;
    const double capped = scaled < longest_scaled_wait ? scaled : longest_scaled_wait;
    // At scale 0.5, a capped wait of 0.02 scaled seconds takes 0.04 real seconds.
    return capped / scale;
}

}  // namespace engine
