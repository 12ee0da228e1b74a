#include "engine/ui/Button.h"

#include "engine/core/Object.h"

namespace engine {

void Button::press() {
    if (!m_interactable || !object().active_in_hierarchy()) return;
    pressed_glow = 0.15f;
    tell_watchers();
    // Handlers may bind further handlers or end the scene's life at the frame's end; work on
    // a copy so the list can change underneath.
    auto handlers = m_handlers;
    for (auto& h : handlers) h();
}

void Button::hold() {
    if (!m_interactable || !object().active_in_hierarchy()) return;
    auto handlers = m_hold_handlers;
    for (auto& h : handlers) h();
}

}  // namespace engine
