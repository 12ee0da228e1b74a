#include "engine/core/Input.h"

#include <algorithm>

namespace engine {

bool Input::key_down(Key key) const {
    return std::find(m_frame_keys.begin(), m_frame_keys.end(), key) != m_frame_keys.end();
}

void Input::deliver() {
    m_frame_keys.swap(m_queued_keys);
    m_queued_keys.clear();
    // Actions may queue further input; those wait for the next frame.
    std::vector<std::function<void()>> actions;
    actions.swap(m_actions);
    for (auto& a : actions) a();
}

}  // namespace engine
