/*
 * Translates pointer, wheel, key and text events into effects on the scene's controls. A press
 * picks one target by walking up from the object hit; moves and the release then act on what was
 * picked, and the release clears it. Presses, values, scroll positions and text edits go through
 * the engine's input queue, stamped with the scene generation they were made in, and are dropped
 * if a new scene has started by the time they run. Those actions keep a pointer to the router, so
 * it has to outlive them. Only the focused flag of a field changes at once.
 */
#include "app/sdl/InputRouter.h"

#include <algorithm>
#include <cmath>

#include "app/sdl/Renderer.h"
#include "app/sdl/TextRuns.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace desktop {

namespace {

// How far (pixels) a pointer may wander from where it went down before a press inside a
// scroll view becomes a scroll.
constexpr float kDragSlop = 12.0f;

// Finds the first enabled component of type T on this one object, without looking at parents or
// children; nullptr when there is none.
template <class T>
T* on_object(const engine::Object* o) {
    for (const auto& c : o->components()) {
        if (!c->enabled()) continue;
        if (auto* t = engine::component_cast<T>(c.get())) return t;
    }
    return nullptr;
}

// Starts at the object itself, so a scroll view that is hit directly counts as its own enclosing
// view.
engine::ScrollView* enclosing_view(const engine::Object* o) {
    for (const engine::Object* at = o; at; at = at->parent()) {
        if (auto* v = on_object<engine::ScrollView>(at)) return v;
    }
    return nullptr;
}

// How many screen pixels the content can travel: its scaled height less the drawn height of the
// view. Content 1000 high at world scale 1 and canvas scale 0.5 is 500 pixels; in a view 300
// pixels high that leaves 200. It is 0 when the content fits, is missing or the view was not
// drawn, and callers must test for that before dividing by it.
float content_range(const engine::ScrollView& view, const Renderer& renderer) {
    if (!view.content) return 0.0f;
    SDL_FRect rect;
    if (!renderer.drawn_rect(&view.object(), rect)) return 0.0f;
    float content_h =
        view.content->size().y * std::fabs(view.content->world_scale().y) * renderer.canvas_scale();
    return std::max(0.0f, content_h - rect.h);
}

}  // namespace

InputRouter::InputRouter(engine::Engine& engine, Renderer& renderer)
    : m_engine(&engine), m_renderer(&renderer) {}

// The pointers are dropped without being followed, as their objects may be gone. That is why the
// focus is not cleared through focus(), which would write to the old field.
void InputRouter::scene_started() {
    ++m_generation;
    m_held = nullptr;
    m_held_in_view = nullptr;
    m_slider = nullptr;
    m_scrolling = nullptr;
    m_focused = nullptr;
    m_renderer->set_held(nullptr);
}

// The button is looked up again when the action runs, because it may have been disabled since the
// release. A long hold on a button that is not holdable is an ordinary press.
void InputRouter::queue_press(engine::Object* button_object, bool held_long) {
    unsigned generation = m_generation;
    m_engine->input().queue_action([this, generation, button_object, held_long] {
        if (generation != m_generation) return;
        auto* b = on_object<engine::Button>(button_object);
        if (b == nullptr) return;
        if (held_long && b->holdable()) {
            b->hold();
        } else {
            b->press();
        }
    });
}

// Keeps the flag on at most one field of the router's choosing: the old one is cleared before the
// new one is set. A null field takes the keyboard away.
void InputRouter::focus(engine::InputField* field) {
    if (field == m_focused) return;
    if (m_focused) m_focused->focused = false;
    m_focused = field;
    if (m_focused) m_focused->focused = true;
}

void InputRouter::pointer_down(float x, float y) {
    m_down_x = x;
    m_down_y = y;
    m_down_ms = clock_ms();
    m_held = nullptr;
    m_slider = nullptr;
    m_scrolling = nullptr;
    // Must come before focus() below: a field the game focused itself is unknown to m_focused
    // until adopted, and a click elsewhere would then find nothing to clear and leave its flag
    // set.
    adopt_focus();
    engine::Object* hit = m_renderer->hit(x, y);
    engine::InputField* field_hit = nullptr;
    // The first thing up the tree from what was touched that reacts to the pointer takes it.
    for (engine::Object* at = hit; at; at = at->parent()) {
        // A button that is not interactable still ends the walk, so a touch on it does not start a
        // scroll of the view around it. A slider that is not interactive lets the walk go on.
        if (auto* b = on_object<engine::Button>(at)) {
            if (b->interactable()) {
                m_held = at;
                m_held_in_view = enclosing_view(at);
            }
            break;
        }
        if (auto* s = on_object<engine::Slider>(at); s && s->interactive) {
            m_slider = s;
            // The slider goes to the touched point on the press, before any movement.
            drag_slider(x, y);
            break;
        }
        if (auto* f = on_object<engine::InputField>(at)) {
            field_hit = f;
            break;
        }
        if (auto* v = on_object<engine::ScrollView>(at)) {
            m_scrolling = v;
            m_scroll_start = v->vertical_position();
            break;
        }
    }
    // Runs for whatever was hit: unless the walk ended at a field, field_hit is null and the
    // keyboard is taken away.
    focus(field_hit);
    m_renderer->set_held(m_held);
}

void InputRouter::pointer_move(float x, float y) {
    if (m_slider) {
        drag_slider(x, y);
        return;
    }
    // Past the slop the button is let go, so the release no longer presses it. The start position
    // is read now but the distance still counts from the press, so the way already wandered is
    // part of the scroll.
    if (m_held && m_held_in_view && std::hypot(x - m_down_x, y - m_down_y) > kDragSlop) {
        m_scrolling = m_held_in_view;
        m_scroll_start = m_scrolling->vertical_position();
        m_held = nullptr;
        m_renderer->set_held(nullptr);
    }
    if (m_scrolling) drag_scroll(y);
}

void InputRouter::pointer_up(float x, float y) {
    if (m_held) {
        engine::Object* hit = m_renderer->hit(x, y);
        // Released over the same button (or anything inside it): that is a press.
        for (engine::Object* at = hit; at; at = at->parent()) {
            if (at == m_held) {
                const auto hold_ms =
                    static_cast<std::uint64_t>(engine::Button::kHoldSeconds * 1000);
                // Held time runs from pointer_down to now; queue_press decides whether the button
                // has a use for a long hold.
                queue_press(m_held, clock_ms() - m_down_ms >= hold_ms);
                break;
            }
        }
    }
    m_held = nullptr;
    m_held_in_view = nullptr;
    m_slider = nullptr;
    m_scrolling = nullptr;
    m_renderer->set_held(nullptr);
}

// Maps the pointer's place on the drawn slider to a value between min and max. A vertical slider
// counts from its bottom edge, as y grows downwards. With x 150 on a slider drawn from 100 and 200
// wide, t is 0.25, which on a range of 0 to 10 gives 2.5. A pointer beyond the ends gives the end
// value.
void InputRouter::drag_slider(float x, float y) {
    if (!m_slider) return;
    SDL_FRect rect;
    if (!m_renderer->drawn_rect(&m_slider->object(), rect) || rect.w <= 0 || rect.h <= 0) return;
    float t = m_slider->vertical ? (rect.y + rect.h - y) / rect.h : (x - rect.x) / rect.w;
    t = std::clamp(t, 0.0f, 1.0f);
    float value = m_slider->min() + t * (m_slider->max() - m_slider->min());
    unsigned generation = m_generation;
    engine::Slider* slider = m_slider;
    m_engine->input().queue_action([this, generation, slider, value] {
        if (generation == m_generation) slider->set_value(value);
    });
}

// Position 1 is the top. The new position comes from the whole distance since the press, not from
// the last move, so no rounding adds up: from 0.25 with a range of 200 pixels, dragging down 50
// gives 0.5.
void InputRouter::drag_scroll(float y) {
    if (!m_scrolling) return;
    float range = content_range(*m_scrolling, *m_renderer);
    if (range <= 0.0f) return;
    // Dragging the content down brings its top into view.
    float p = std::clamp(m_scroll_start + (y - m_down_y) / range, 0.0f, 1.0f);
    unsigned generation = m_generation;
    engine::ScrollView* view = m_scrolling;
    m_engine->input().queue_action([this, generation, view, p] {
        if (generation == m_generation) view->set_vertical_position(p);
    });
}

void InputRouter::wheel(float x, float y, float notches) {
    engine::ScrollView* view = enclosing_view(m_renderer->hit(x, y));
    if (!view) return;
    float range = content_range(*view, *m_renderer);
    if (range <= 0.0f) return;
    // A notch is worth 80 pixels of content whatever its length: with a range of 400 it moves the
    // position by 0.2.
    float p = std::clamp(view->vertical_position() + notches * 80.0f / range, 0.0f, 1.0f);
    unsigned generation = m_generation;
    m_engine->input().queue_action([this, generation, view, p] {
        if (generation == m_generation) view->set_vertical_position(p);
    });
}

// Brings m_focused in line with the flags the game may have changed. A field that lost its flag or
// was hidden is let go first; then, if none is left, the first enabled, showing field with the
// flag set is taken.
void InputRouter::adopt_focus() {
    if (m_focused && (!m_focused->focused || !m_focused->object().active_in_hierarchy())) {
        focus(nullptr);
    }
    if (m_focused) return;
    engine::Scene* scene = m_engine->scenes().active();
    if (!scene) return;
    // A screen may hand the keyboard to a field it opens (the first-run name), so that typing
    // goes there before any click.
    for (engine::InputField* f : scene->all<engine::InputField>()) {
        if (f->focused && f->enabled() && f->object().active_in_hierarchy()) {
            m_focused = f;
            return;
        }
    }
}

void InputRouter::key_down(SDL_Keycode key, bool repeat) {
    engine::Input& input = m_engine->input();
    adopt_focus();
    if (m_focused) {
        // Backspace and the cursor keys also act on key repeat, so holding them goes on deleting
        // or moving; the other keys of this branch count once.
        if (key == SDLK_BACKSPACE) {
            unsigned generation = m_generation;
            engine::InputField* field = m_focused;
            input.queue_action([this, generation, field] {
                if (generation == m_generation) field->backspace();
            });
        } else if (key == SDLK_LEFT || key == SDLK_RIGHT || key == SDLK_HOME || key == SDLK_END) {
            // The cursor moves by the characters a reader sees; in right-to-left text the
            // left arrow goes on in reading order. Home and End go to its start and end.
            unsigned generation = m_generation;
            engine::InputField* field = m_focused;
            input.queue_action([this, generation, field, key] {
                if (generation != m_generation) return;
                const bool rtl = runs_right_to_left(field->text());
                if (key == SDLK_HOME || key == SDLK_END) {
                    field->cursor_to(key == SDLK_END);
                } else {
                    // Plus one is forwards in reading order. Right in left-to-right text and Left
                    // in right-to-left text both give 1, the other two pairs give -1.
                    field->move_cursor((key == SDLK_RIGHT) != rtl ? 1 : -1);
                }
            });
        } else if (!repeat && (key == SDLK_RETURN || key == SDLK_KP_ENTER)) {
            input.queue_key(engine::Key::Enter);
        } else if (!repeat && key == SDLK_ESCAPE) {
            input.queue_key(engine::Key::Escape);
        } else if (!repeat && key == SDLK_TAB) {
            input.queue_key((SDL_GetModState() & KMOD_SHIFT) ? engine::Key::BackTab
                                                             : engine::Key::Tab);
        }
        // The screen's focus ring moves the keyboard on from the field (Tab, Enter) or takes
        // the way back (Escape); everything else arrives as typed text.
        return;
    }
    // Without a field, a key held down counts once.
    if (repeat) return;
    switch (key) {
        case SDLK_1:
        case SDLK_KP_1:
            input.queue_key(engine::Key::Digit1);
            break;
        case SDLK_2:
        case SDLK_KP_2:
            input.queue_key(engine::Key::Digit2);
            break;
        case SDLK_3:
        case SDLK_KP_3:
            input.queue_key(engine::Key::Digit3);
            break;
        case SDLK_4:
        case SDLK_KP_4:
            input.queue_key(engine::Key::Digit4);
            break;
        case SDLK_ESCAPE:
            input.queue_key(engine::Key::Escape);
            break;
        case SDLK_a:
            // The screenshot key is a developer tool: a player's A does nothing.
            if (m_engine->settings().developer) input.queue_key(engine::Key::A);
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            input.queue_key(engine::Key::Enter);
            break;
        case SDLK_SPACE:
            input.queue_key(engine::Key::Space);
            break;
        case SDLK_TAB:
            input.queue_key((SDL_GetModState() & KMOD_SHIFT) ? engine::Key::BackTab
                                                             : engine::Key::Tab);
            break;
        case SDLK_LEFT:
            input.queue_key(engine::Key::Left);
            break;
        case SDLK_RIGHT:
            input.queue_key(engine::Key::Right);
            break;
        case SDLK_UP:
            input.queue_key(engine::Key::Up);
            break;
        case SDLK_DOWN:
            input.queue_key(engine::Key::Down);
            break;
        case SDLK_BACKSPACE:
            input.queue_key(engine::Key::Backspace);
            break;
        default:
            break;
    }
}

void InputRouter::text(const std::string& utf8) {
    // A field that was hidden since it was clicked no longer takes typing.
    adopt_focus();
    if (!m_focused || utf8.empty()) return;
    unsigned generation = m_generation;
    engine::InputField* field = m_focused;
    // The text is copied into the action, since the caller's string may be gone when it runs.
    m_engine->input().queue_action([this, generation, field, utf8] {
        if (generation == m_generation) field->type(utf8);
    });
}

}  // namespace desktop
