#include "app/sdl/HitMap.h"

#include <algorithm>
#include <cmath>

#include "app/sdl/PixelMath.h"

namespace desktop {

void HitMap::clear() {
    m_entries.clear();
    m_views.clear();
}

void HitMap::add(const engine::Object* object, float cx, float cy, float hw, float hh,
                 float rotation, bool control, float least_half) {
    Entry e{object, cx, cy, hw, hh, rotation, {}, !m_views.empty(), hw, hh, control};
    if (control) {
        e.press_hw = std::max(hw, least_half);
        e.press_hh = std::max(hh, least_half);
    }
    if (e.clipped) e.clip = m_views.back();
    m_entries.push_back(e);
}

void HitMap::enter_view(const SDL_Rect& clip) {
    SDL_Rect in_view = clip;
    if (!m_views.empty() && !SDL_IntersectRect(&m_views.back(), &clip, &in_view)) {
        in_view = SDL_Rect{0, 0, 0, 0};
    }
    m_views.push_back(in_view);
}

void HitMap::leave_view() {
    if (!m_views.empty()) m_views.pop_back();
}

engine::Object* HitMap::hit(float px, float py) const {
    // The topmost thing drawn under the point takes it, except that the grown press area of
    // a small control above a plain panel or picture wins over that panel. A control that is
    // drawn under the point always wins over another one's grown area.
    const Entry* grown = nullptr;
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
        const Entry& h = *it;
        if (h.clipped) {
            SDL_Point p{static_cast<int>(px), static_cast<int>(py)};
            if (!SDL_PointInRect(&p, &h.clip)) continue;
        }
        float dx = px - h.cx, dy = py - h.cy;
        pixels::rotate(dx, dy, -h.rotation);
        if (std::fabs(dx) <= h.hw && std::fabs(dy) <= h.hh) {
            const Entry& won = (grown != nullptr && !h.control) ? *grown : h;
            return const_cast<engine::Object*>(won.object);
        }
        if (grown == nullptr && std::fabs(dx) <= h.press_hw && std::fabs(dy) <= h.press_hh) {
            grown = &h;
        }
    }
    return grown != nullptr ? const_cast<engine::Object*>(grown->object) : nullptr;
}

const HitMap::Entry* HitMap::last_of(const engine::Object* object) const {
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
        if (it->object == object) return &*it;
    }
    return nullptr;
}

bool HitMap::press_rect(const engine::Object* object, SDL_FRect& out) const {
    const Entry* e = last_of(object);
    if (!e) return false;
    out = SDL_FRect{e->cx - e->press_hw, e->cy - e->press_hh, e->press_hw * 2, e->press_hh * 2};
    return true;
}

bool HitMap::drawn_rect(const engine::Object* object, SDL_FRect& out) const {
    const Entry* e = last_of(object);
    if (!e) return false;
    out = SDL_FRect{e->cx - e->hw, e->cy - e->hh, e->hw * 2, e->hh * 2};
    return true;
}

}  // namespace desktop
