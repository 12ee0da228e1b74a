/*
 * Finds the object under a pointer position from a list of rectangles rebuilt with every layout.
 * Entries arrive in drawing order and are searched backwards, so what was drawn last is tested
 * first. The stack of views matters only while entries are added: each copies the clip in force,
 * and the queries read the entries alone.
 */
#include "engine/render/HitAreas.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

void HitAreas::clear() {
    m_entries.clear();
    m_views.clear();
}

void HitAreas::add(const Object* object, float cx, float cy, float hw, float hh, float rotation,
                   bool control, float least_half) {
    // The press area starts out as the drawn size and can only grow, and only for a control.
    Entry e{object, cx, cy, hw, hh, rotation, {}, !m_views.empty(), hw, hh, control};
    if (control) {
        e.press_hw = std::max(hw, least_half);
        e.press_hh = std::max(hh, least_half);
    }
    if (e.clipped) e.clip = m_views.back();
    m_entries.push_back(e);
}

void HitAreas::enter_view(const PixelRect& clip) {
    PixelRect in_view = clip;
    // Storing the intersection means the innermost clip already includes the views around it.
    if (!m_views.empty()) intersect(m_views.back(), clip, in_view);
    m_views.push_back(in_view);
}

void HitAreas::leave_view() {
    if (!m_views.empty()) m_views.pop_back();
}

Object* HitAreas::hit(float px, float py) const {
    // The topmost thing drawn under the point takes it, except that the grown press area of
    // a small control above a plain panel or picture wins over that panel. A control that is
    // drawn under the point always wins over another one's grown area.
    const Entry* grown = nullptr;
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
        const Entry& h = *it;
        if (h.clipped && !contains(h.clip, static_cast<int>(px), static_cast<int>(py))) continue;
        float dx = px - h.cx, dy = py - h.cy;
        // Turns the point back into the rectangle's own axes, so a plain half-size test works for
        // turned things.
        rotate(dx, dy, -h.rotation);
        if (std::fabs(dx) <= h.hw && std::fabs(dy) <= h.hh) {
            const Entry& won = (grown != nullptr && !h.control) ? *grown : h;
            return const_cast<Object*>(won.object);
        }
        // Only the topmost grown area is remembered, and the search goes on, because a control
        // actually drawn under the point further down still beats it.
        if (grown == nullptr && std::fabs(dx) <= h.press_hw && std::fabs(dy) <= h.press_hh) {
            grown = &h;
        }
    }
    return grown != nullptr ? const_cast<Object*>(grown->object) : nullptr;
}

// Searches from the end, so an object added more than once yields its latest entry.
const HitAreas::Entry* HitAreas::last_of(const Object* object) const {
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
        if (it->object == object) return &*it;
    }
    return nullptr;
}

bool HitAreas::press_rect(const Object* object, FloatRect& out) const {
    const Entry* e = last_of(object);
    if (!e) return false;
    out = FloatRect{e->cx - e->press_hw, e->cy - e->press_hh, e->press_hw * 2, e->press_hh * 2};
    return true;
}

bool HitAreas::drawn_rect(const Object* object, FloatRect& out) const {
    const Entry* e = last_of(object);
    if (!e) return false;
    out = FloatRect{e->cx - e->hw, e->cy - e->hh, e->hw * 2, e->hh * 2};
    return true;
}

}  // namespace engine::render
