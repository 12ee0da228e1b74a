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
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"

namespace engine {

namespace {

Button* pressable(Object* o) {
    Button* b = o->get<Button>();
    if (b == nullptr || !b->enabled() || !b->interactable() || !b->has_handlers() ||
        !o->active_in_hierarchy()) {
        return nullptr;
    }
    return b;
}

Slider* draggable(Object* o) {
    Slider* s = o->get<Slider>();
    if (s == nullptr || !s->enabled() || !s->interactive || !o->active_in_hierarchy()) {
        return nullptr;
    }
    return s;
}

InputField* typable(Object* o) {
    InputField* f = o->get<InputField>();
    if (f == nullptr || !f->enabled() || !o->active_in_hierarchy()) return nullptr;
    return f;
}

bool usable(Object* o) {
    return pressable(o) != nullptr || draggable(o) != nullptr || typable(o) != nullptr;
}

// Marks o's control as focused or not (the front end draws the ring, a field its caret).
void mark(Object* o, bool on) {
    if (Button* b = o->get<Button>(); b != nullptr && b->focused != on) {
        b->focused = on;
        b->tell_watchers();
    }
    if (Slider* s = o->get<Slider>()) s->focused = on;
    if (InputField* f = o->get<InputField>()) f->focused = on;
}

// The ways back of the screens. The level run's own arrow is left out: Escape there pauses
// (a pause menu binds it), it does not end the run.
bool is_way_back(Object& o) {
    const Button* b = pressable(&o);
    if (b == nullptr) return false;
    const std::string& n = o.name();
    return b->way_back || n == "Back" || n == "Close" || n == "CloseWindow";
}

// What hides everything drawn before it: a window-filling dimmer or backdrop, or a press
// catcher (a button with nothing bound) as large as the screen.
bool is_cover(const Object& o, Vec2 screen) {
    if (!o.active_in_hierarchy()) return false;
    const Image* image = o.get<Image>();
    if (image != nullptr && image->fills_window()) return true;
    const Button* b = o.get<Button>();
    return b != nullptr && b->enabled() && !b->has_handlers() && o.size().x >= screen.x &&
           o.size().y >= screen.y;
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

// The nearest control in a direction (dx, dy one of -1, 0, 1), favouring those in line.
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

// Where the focus starts: the first control (the last one going back) that is not a
// destructive choice, unless there is nothing else.
Object* first_safe(const std::vector<Object*>& all, bool back) {
    for (std::size_t i = 0; i < all.size(); ++i) {
        Object* o = all[back ? all.size() - 1 - i : i];
        const Button* b = o->get<Button>();
        if (b == nullptr || !b->destructive) return o;
    }
    return back ? all.back() : all.front();
}

bool moves_the_ring(const Input& input) {
    for (Key k : {Key::Escape, Key::Enter, Key::Space, Key::Tab, Key::BackTab, Key::Right,
                  Key::Left, Key::Down, Key::Up}) {
        if (input.key_down(k)) return true;
    }
    return false;
}

bool holds(const std::vector<Object*>& all, const Object* o) {
    return std::find(all.begin(), all.end(), o) != all.end();
}

bool holds_const(const std::vector<const Object*>& all, const Object* o) {
    return std::find(all.begin(), all.end(), o) != all.end();
}

// A bound on the buttons the ring remembers pressing (each leaves the list once it shows
// without its pressed look).
constexpr std::size_t kPressedKept = 64;

}  // namespace

void FocusRing::focus(Object* o) {
    if (m_focus != nullptr) mark(m_focus, false);
    m_focus = o;
    if (m_focus != nullptr) mark(m_focus, true);
}

void FocusRing::press(Object* o) {
    o->get<Button>()->press();
    // The ring's own press is no pointer's, also when its button shows again later (a
    // dialog's opener) with its pressed look not yet run down.
    if (!holds_const(m_pressed, o)) m_pressed.push_back(o);
    if (m_pressed.size() > kPressedKept) m_pressed.erase(m_pressed.begin());
}

FocusRing::View FocusRing::look() const {
    View v;
    const Vec2 screen = object().size();
    // What a cover hides cannot be reached: only the controls that come after the last one
    // shown (a dialog, a result panel) take the focus.
    for (Object* o : in_drawing_order(object().scene())) {
        if (is_cover(*o, screen)) v.reachable.clear();
        if (usable(o)) v.reachable.push_back(o);
    }
    for (Object* o : v.reachable) {
        if (o == m_focus) v.focus_still_there = true;
        const InputField* field = o->get<InputField>();
        if (field != nullptr && field->focused && o != m_focus && v.given_field == nullptr) {
            v.given_field = o;
        }
        const Button* b = o->get<Button>();
        if (b == nullptr || b->pressed_glow <= 0.0f) continue;
        v.glowing.push_back(o);
        // Newly pressed, and not by this ring: a pointer or a finger did it.
        const bool was = holds_const(m_glowing, o) || holds_const(m_pressed, o);
        if (!was && o != m_focus) v.pressed_elsewhere = true;
    }
    // A field whose keyboard a click elsewhere took away no longer holds the focus.
    if (v.focus_still_there) {
        const InputField* field = m_focus->get<InputField>();
        if (field != nullptr && !field->focused) v.focus_still_there = false;
    }
    return v;
}

bool FocusRing::return_to_opener(const std::vector<Object*>& reachable) {
    while (!m_openers.empty()) {
        Object* opener = m_openers.back();
        if (!holds(reachable, opener)) return false;
        m_openers.pop_back();
        focus(opener);
        return true;
    }
    return false;
}

void FocusRing::start() {
    watch_scene();
}

void FocusRing::update() {
    sleep();
    // Without a focus, what glows matters only to a focus that a key is about to set (the
    // look below then starts afresh): the walk over the scene waits for such a key, or for
    // a dialog to close over a control that opened it.
    if (m_focus == nullptr && m_openers.empty() && !moves_the_ring(engine().input())) {
        m_glowing.clear();
        return;
    }
    View v = look();
    m_glowing = std::move(v.glowing);
    // A button the ring pressed that shows again and no longer glows is anybody's again.
    m_pressed.erase(std::remove_if(m_pressed.begin(), m_pressed.end(),
                                   [&](const Object* o) {
                                       return holds(v.reachable, o) && !holds_const(m_glowing, o);
                                   }),
                    m_pressed.end());
    if (v.pressed_elsewhere) {
        // The pointer took over: nothing to go back to either.
        m_openers.clear();
        focus(nullptr);
    } else if (m_focus != nullptr && !v.focus_still_there) {
        // Still shown but out of reach: something opened over it.
        if (m_focus->active_in_hierarchy() && usable(m_focus)) m_openers.push_back(m_focus);
        focus(nullptr);
    }
    if (v.given_field != nullptr) focus(v.given_field);
    const std::vector<Object*>& all = v.reachable;
    if (all.empty()) return;
    if (m_focus == nullptr && return_to_opener(all)) return;

    const Input& input = engine().input();
    if (input.key_down(Key::Escape)) {
        // The topmost way back: a dialog's close before the way back of the screen under it.
        for (auto it = all.rbegin(); it != all.rend(); ++it) {
            if (is_way_back(**it)) {
                press(*it);
                return;
            }
        }
    }
    if ((input.key_down(Key::Enter) || input.key_down(Key::Space)) && m_focus != nullptr) {
        if (pressable(m_focus) != nullptr) {
            press(m_focus);
            return;
        }
        // Enter in a text field goes on to the next control; on a slider it does nothing.
        if (input.key_down(Key::Enter) && typable(m_focus) != nullptr) {
            std::size_t at = 0;
            while (at < all.size() && all[at] != m_focus) ++at;
            focus(all[(at + 1) % all.size()]);
        }
        return;
    }
    move(all);
}

void FocusRing::move(const std::vector<Object*>& all) {
    const Input& input = engine().input();
    const bool forward = input.key_down(Key::Tab);
    const bool back = input.key_down(Key::BackTab);
    const int dx = input.key_down(Key::Right) ? 1 : input.key_down(Key::Left) ? -1 : 0;
    const int dy = input.key_down(Key::Down) ? 1 : input.key_down(Key::Up) ? -1 : 0;
    if (!forward && !back && dx == 0 && dy == 0) return;
    if (m_focus == nullptr) {
        focus(first_safe(all, back));
        return;
    }
    std::size_t at = 0;
    while (at < all.size() && all[at] != m_focus) ++at;
    if (forward) {
        focus(all[(at + 1) % all.size()]);
    } else if (back) {
        focus(all[(at + all.size() - 1) % all.size()]);
    } else if (Slider* s = draggable(m_focus)) {
        // Right and up raise the value, left and down lower it.
        const float step = s->key_step();
        s->set_value(s->value() + (dx > 0 || dy < 0 ? step : -step));
    } else if (Object* next = nearest(all, *m_focus, dx, dy)) {
        focus(next);
    }
}

}  // namespace engine
