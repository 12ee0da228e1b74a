/*
 * Places a row of panels from a pose offset. start() collects the buttons under each panel, and
 * both hooks hand the offset to place() and then zero the pose, so that the shift is not applied a
 * second time to panels already moved. place() also records the nearest panel and switches the
 * buttons of a panel whose reachability has changed.
 */
#include "scenes/TierSlide.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace scenes {

namespace {

void collect_buttons(engine::Object& o, std::vector<engine::Button*>& out) {
    for (const auto& c : o.components()) {
        if (auto* b = engine::component_cast<engine::Button>(c.get())) out.push_back(b);
    }
    for (engine::Object* child : o.children()) collect_buttons(*child, out);
}

}  // namespace

void TierSlide::declare(engine::Fields& fields) {
    fields.add("distance", distance, "how far apart the tier panels lie when no slide is applied");
}

void TierSlide::start() {
    m_buttons.clear();
    m_reachable.assign(panels.size(), -1);
    for (engine::Object* p : panels) {
        // A null panel gets an empty list too, so m_buttons keeps the indexes of panels.
        m_buttons.emplace_back();
        if (p != nullptr) collect_buttons(*p, m_buttons.back());
    }
    place(object().pose().offset.x);
    object().pose().offset = {};
    if (const auto* animator = object().get<engine::Animator>()) watch(*animator);
}

void TierSlide::update() {
    sleep();
    place(object().pose().offset.x);
    object().pose().offset = {};
}

void TierSlide::place(float offset) {
    float best = 0.0f;
    for (std::size_t i = 0; i < panels.size(); ++i) {
        // With distance 2600 and offset -1300, panels 0 and 1 stand at -1300 and 1300: both are
        // within 1920, and the tie leaves panel 0 shown.
        const float x = static_cast<float>(i) * distance + offset;
        if (panels[i] != nullptr) {
            engine::Vec3 p = panels[i]->local_position();
            p.x = x;
            panels[i]->set_local_position(p);
        }
        if (i == 0 || std::fabs(x) < best) {
            best = std::fabs(x);
            m_shown = static_cast<int>(i);
        }
        const int reachable = std::fabs(x) < width ? 1 : 0;
        if (i < m_reachable.size() && m_reachable[i] != reachable) {
            m_reachable[i] = reachable;
            for (engine::Button* b : m_buttons[i]) b->set_interactable(reachable == 1);
        }
    }
}
}  // namespace scenes
