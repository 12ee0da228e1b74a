#include "engine/ui/FocusRing.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {

Button* pressable(Object* o) {
    Button* b = o->get<Button>();
    if (b == nullptr || !b->enabled() || !b->interactable() || !o->active_in_hierarchy()) {
        return nullptr;
    }
    return b;
}

// The ways back of the screens. The level run's own arrow is left out: Escape there pauses
// (a pause menu binds it), it does not end the run.
bool is_way_back(const Object& o) {
    const std::string& n = o.name();
    return n == "Back" || n == "Close" || n == "CloseWindow";
}

void in_order(const std::vector<Object*>& level, std::vector<Object*>& out) {
    std::vector<Object*> sorted = level;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Object* a, const Object* b) { return a->layer() < b->layer(); });
    for (Object* o : sorted) {
        out.push_back(o);
        in_order(o->children(), out);
    }
}

// Every object in the order the screen is drawn (by layer among siblings, then as made), so
// that what a dimmer covers comes before it.
std::vector<Object*> in_drawing_order(const Scene& scene) {
    std::vector<Object*> out;
    in_order(scene.roots(), out);
    return out;
}

// The nearest button in a direction (dx, dy one of -1, 0, 1), favouring those in line.
Object* nearest(const std::vector<Object*>& all, const Object& from, int dx, int dy) {
    const Vec3 p = from.position();
    Object* best = nullptr;
    float best_score = 0.0f;
    for (Object* o : all) {
        if (o == &from) continue;
        const Vec3 q = o->position();
        const float along =
            dx != 0 ? (q.x - p.x) * static_cast<float>(dx) : (q.y - p.y) * static_cast<float>(dy);
        const float across = dx != 0 ? std::fabs(q.y - p.y) : std::fabs(q.x - p.x);
        if (along <= 1.0f) continue;
        const float score = along + 2.0f * across;
        if (best == nullptr || score < best_score) {
            best = o;
            best_score = score;
        }
    }
    return best;
}

}  // namespace

void FocusRing::focus(Object* o) {
    if (m_focus != nullptr) {
        if (Button* b = m_focus->get<Button>()) b->focused = false;
    }
    m_focus = o;
    if (m_focus != nullptr) {
        if (Button* b = m_focus->get<Button>()) b->focused = true;
    }
}

FocusRing::View FocusRing::look() const {
    View v;
    // What a dimmer or a full-screen panel covers cannot be reached: only the buttons that
    // come after the last one shown (a dialog, a result panel) take the focus.
    for (Object* o : in_drawing_order(object().scene())) {
        const Image* cover = o->get<Image>();
        if (cover != nullptr && cover->fills_window() && o->active_in_hierarchy()) {
            v.reachable.clear();
        }
        if (pressable(o) != nullptr) v.reachable.push_back(o);
    }
    for (Object* o : v.reachable) {
        if (o == m_focus) v.focus_still_there = true;
        if (o->get<Button>()->pressed_glow <= 0.0f) continue;
        v.glowing.push_back(o);
        // Newly pressed, and not by this ring: a pointer or a finger did it.
        const bool was = std::find(m_glowing.begin(), m_glowing.end(), o) != m_glowing.end();
        if (!was && o != m_focus) v.pressed_elsewhere = true;
    }
    return v;
}

namespace {

bool moves_the_ring(const Input& input) {
    for (Key k : {Key::Escape, Key::Enter, Key::Space, Key::Tab, Key::BackTab, Key::Right,
                  Key::Left, Key::Down, Key::Up}) {
        if (input.key_down(k)) return true;
    }
    return false;
}

}  // namespace

double FocusRing::next_update_in() const {
    // Without a focus the ring acts only on keys, and a key wakes the loop by itself.
    if (m_focus == nullptr) return never;
    const View v = look();
    if (v.glowing != m_glowing) return 0.0;
    if (!v.focus_still_there || v.pressed_elsewhere) return 0.0;
    return never;
}

void FocusRing::update() {
    // Without a focus, what glows matters only to a focus that a key is about to set (the
    // look below then starts afresh): the walk over the scene waits for such a key.
    if (m_focus == nullptr && !moves_the_ring(engine().input())) {
        m_glowing.clear();
        return;
    }
    View v = look();
    m_glowing = std::move(v.glowing);
    if (!v.focus_still_there || v.pressed_elsewhere) focus(nullptr);
    const std::vector<Object*>& all = v.reachable;

    const Input& input = engine().input();
    if (all.empty()) return;
    if (input.key_down(Key::Escape)) {
        for (Object* o : all) {
            if (is_way_back(*o)) {
                o->get<Button>()->press();
                return;
            }
        }
    }
    if ((input.key_down(Key::Enter) || input.key_down(Key::Space)) && m_focus != nullptr) {
        m_focus->get<Button>()->press();
        return;
    }
    const bool forward = input.key_down(Key::Tab);
    const bool back = input.key_down(Key::BackTab);
    const int dx = input.key_down(Key::Right) ? 1 : input.key_down(Key::Left) ? -1 : 0;
    const int dy = input.key_down(Key::Down) ? 1 : input.key_down(Key::Up) ? -1 : 0;
    if (!forward && !back && dx == 0 && dy == 0) return;
    if (m_focus == nullptr) {
        focus(back ? all.back() : all.front());
        return;
    }
    std::size_t at = 0;
    while (at < all.size() && all[at] != m_focus) ++at;
    if (forward) {
        focus(all[(at + 1) % all.size()]);
    } else if (back) {
        focus(all[(at + all.size() - 1) % all.size()]);
    } else if (Object* next = nearest(all, *m_focus, dx, dy)) {
        focus(next);
    }
}

}  // namespace engine
