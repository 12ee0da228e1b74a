#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Object;

/// Keyboard play on a screen: Tab and Shift+Tab move a visible focus across what can be
/// used (buttons that can be pressed, sliders the player may drag, text fields) in the order
/// the screen draws them; the arrow keys move it to the nearest button in their direction,
/// or move a focused slider. Enter or Space presses the focused button (Enter in a text field
/// goes on to the next control; on a slider it changes nothing), and Escape presses the way
/// back that can be reached (see Button::way_back; the answer keys and the pause key belong
/// to the level runs).
///
/// Only what lies above the last cover can be reached: a window-filling dimmer, or a press
/// catcher as large as the screen behind a panel. The focus never starts on a destructive
/// choice, and when a dialog opened from the keyboard closes, the focus goes back to the
/// control that opened it. The focus shows only once a key has moved it, and a press by
/// pointer or touch takes it away again, so the two never fight; a text field that the
/// screen or a click gives the keyboard holds the focus too, so that Tab goes on from it.
class FocusRing : public Component {
  public:
    const char* type_name() const override { return "FocusRing"; }
    /// Start hook: follows the whole screen's change notices.
    void start() override;
    /// Per-frame hook. Keys arrive as input, which brings its own frame; without them the
    /// ring only has to notice a focused control that went away or a press that a pointer
    /// made, which the screen's change notices bring.
    void update() override;

    /// The focused control's object, or nullptr.
    [[nodiscard]] Object* focused() const { return m_focus; }

  private:
    /// What the ring sees this frame: the controls it can reach (in order) and the buttons
    /// that show their pressed look.
    struct View {
        std::vector<Object*> reachable;
        std::vector<const Object*> glowing;
        bool focus_still_there = false;
        bool pressed_elsewhere = false;
        /// A text field that holds the keyboard without the ring's doing.
        Object* given_field = nullptr;
    };
    [[nodiscard]] View look() const;
    void focus(Object* o);
    /// Takes the focus back to the newest control that opened a dialog, once it can be
    /// reached again; true when it did.
    bool return_to_opener(const std::vector<Object*>& reachable);
    void press(Object* o);
    /// Moves the focus one step with the keys of this frame.
    void move(const std::vector<Object*>& all);

    Object* m_focus = nullptr;
    // Buttons that showed their pressed look last frame: a new one was pressed since.
    std::vector<const Object*> m_glowing;
    // Buttons the ring pressed itself (newest last) that may still glow when they show again.
    std::vector<const Object*> m_pressed;
    // Controls that had the focus when something covered them, newest last; only compared
    // with what can be reached, never followed.
    std::vector<Object*> m_openers;
};

}  // namespace engine
