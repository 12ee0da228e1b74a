#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Button;
class Object;

/// Keyboard play on a screen: Tab and the arrow keys move a visible focus across the buttons
/// that can be pressed, Enter or Space presses the focused one, and Escape presses the
/// screen's way back (the answer keys and the pause key belong to the level runs). The focus
/// shows only once a key has moved it, and a press by pointer or touch takes it away again,
/// so the two never fight.
class FocusRing : public Component {
  public:
    const char* type_name() const override { return "FocusRing"; }
    void update() override;
    /// Keys arrive as input, which brings its own frame; without them the ring only has to
    /// notice a focused button that went away or a press that a pointer made.
    [[nodiscard]] double next_update_in() const override;

    /// The focused button's object, or nullptr.
    [[nodiscard]] Object* focused() const { return m_focus; }

  private:
    /// What the ring sees this frame: the buttons it can reach (in order) and those that
    /// show their pressed look.
    struct View {
        std::vector<Object*> reachable;
        std::vector<const Object*> glowing;
        bool focus_still_there = false;
        bool pressed_elsewhere = false;
    };
    [[nodiscard]] View look() const;
    void focus(Object* o);

    Object* m_focus = nullptr;
    // Buttons that showed their pressed look last frame: a new one was pressed since.
    std::vector<const Object*> m_glowing;
};

}  // namespace engine
