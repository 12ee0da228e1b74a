/*
 * Every setter ends in apply(), which clamps the value and, only if it changed, tells watchers and
 * then handlers.
 */
#include "engine/ui/Slider.h"

#include <cmath>

namespace engine {

float Slider::clamp(float v) const {
    if (std::isnan(v)) v = m_min;
    if (m_whole) v = std::round(v);
    // With a maximum below the minimum the minimum wins, as the bar cannot show less.
    if (v > m_max) v = m_max;
    if (v < m_min) v = m_min;
    return v;
}

void Slider::apply(float v) {
    float c = clamp(v);
    if (c == m_value) return;
    m_value = c;
    tell_watchers();
    // Loops over a copy, since a handler may register another one and reallocate m_handlers.
    auto handlers = m_handlers;
    for (auto& h : handlers) h(m_value);
}

void Slider::set_value(float v) {
    apply(v);
}

void Slider::set_min(float v) {
    m_min = v;
    apply(m_value);
}

void Slider::set_max(float v) {
    m_max = v;
    apply(m_value);
}

void Slider::set_whole_numbers(bool w) {
    m_whole = w;
    apply(m_value);
}

float Slider::key_step() const {
    if (m_whole) return 1.0f;
    const float range = m_max - m_min;
    return range > 0.0f ? range / 20.0f : 0.0f;
}

float Slider::normalized() const {
    float range = m_max - m_min;
    // Written negated so that a NaN range also gives 0.
    if (!(range > 0.0f)) return 0.0f;
    return (m_value - m_min) / range;
}

}  // namespace engine
