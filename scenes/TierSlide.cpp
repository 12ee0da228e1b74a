#include "scenes/TierSlide.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace scenes {

namespace {

void collect_buttons(engine::Object& o, std::vector<engine::Button*>& out) {
    for (const auto& c : o.components()) {
        if (auto* b = dynamic_cast<engine::Button*>(c.get())) out.push_back(b);
    }
    for (engine::Object* child : o.children()) collect_buttons(*child, out);
}

}  // namespace

void TierSlide::declare(engine::Fields& fields) {
    fields.add("distance", distance);
}

void TierSlide::start() {
    m_buttons.clear();
    for (engine::Object* p : panels) {
        m_buttons.emplace_back();
        if (p != nullptr) collect_buttons(*p, m_buttons.back());
    }
    place(object().pose().offset.x);
    object().pose().offset = {};
}

void TierSlide::update() {
    place(object().pose().offset.x);
    object().pose().offset = {};
}

void TierSlide::place(float offset) {
    int nearest = 0;
    float best = 0.0f;
    for (std::size_t i = 0; i < panels.size(); ++i) {
        const float x = static_cast<float>(i) * distance + offset;
        if (panels[i] != nullptr) {
            engine::Vec3 p = panels[i]->local_position();
            p.x = x;
            panels[i]->set_local_position(p);
        }
        if (i == 0 || std::fabs(x) < best) {
            best = std::fabs(x);
            nearest = static_cast<int>(i);
        }
    }
    if (nearest == m_shown) return;
    m_shown = nearest;
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        for (engine::Button* b : m_buttons[i]) b->set_interactable(static_cast<int>(i) == m_shown);
    }
}

}  // namespace scenes
