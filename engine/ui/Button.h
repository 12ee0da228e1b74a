#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

/// A pressable control. The scene definition binds its press handlers; a press runs them in
/// the order they were bound. The look comes from an Image on the same object.
class Button : public Component {
  public:
    static constexpr Kind tag = Kind::Button;
    Button() : Component(tag) {}
    const char* type_name() const override { return "Button"; }

    /// Binds a handler to the press.
    void on_press(std::function<void()> handler) { m_handlers.push_back(std::move(handler)); }
    /// Presses the button as the player would: nothing happens while it is not interactable
    /// or its object is not active in the hierarchy.
    void press();

    [[nodiscard]] bool interactable() const { return m_interactable; }
    void set_interactable(bool i) { m_interactable = i; }
    /// Seconds left of the pressed look (set by press, run down by the front end).
    float pressed_glow = 0.0f;
    /// Whether anything is bound to the press (a button without handlers only catches
    /// presses, as the catcher behind a result panel does).
    [[nodiscard]] bool has_handlers() const { return !m_handlers.empty(); }
    /// Binds a handler to a long press (held at least kHoldSeconds, then let go over the
    /// button): a button with one takes a long press instead of a press.
    void on_hold(std::function<void()> handler) { m_hold_handlers.push_back(std::move(handler)); }
    [[nodiscard]] bool holdable() const { return !m_hold_handlers.empty(); }
    /// Long-presses the button as the player would; like press(), only while it can be
    /// pressed.
    void hold();
    static constexpr float kHoldSeconds = 0.5f;

    /// Holds the keyboard's focus (drawn with a ring; see FocusRing).
    bool focused = false;
    /// Escape presses it while it can be reached: the way back of a screen or a dialog.
    bool way_back = false;
    /// Its press cannot be undone (a data reset): the keyboard's focus never starts on it.
    bool destructive = false;

    /// The smallest press area of a control, in canvas units, centred on it: a finger that
    /// lands just beside a small control still presses it. 140 units are 48 dp on the densest
    /// phone screen the game is made for (a 1080-unit-high layout in a safe area 1062 pixels
    /// high at 458 dpi).
    static constexpr float kMinPressArea = 140.0f;

  private:
    std::vector<std::function<void()>> m_handlers;
    std::vector<std::function<void()>> m_hold_handlers;
    bool m_interactable = true;
};

}  // namespace engine
