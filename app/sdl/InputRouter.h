#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Engine;
class Object;
class InputField;
class ScrollView;
class Slider;
}  // namespace engine

namespace desktop {

class Renderer;

/// Turns the player's pointer, keys and typing into the engine's queued input. What the
/// pointer touches is decided against the picture last drawn (topmost first), and every
/// effect on the game (a press, a slider drag, typed text) is queued so that it is delivered
/// at the start of the next frame, as the engine's frame order asks.
///
/// Pointer: a button is pressed when the pointer goes up over the button it went down on
/// (drawn pressed while held), or long-pressed when it was held at least
/// engine::Button::kHoldSeconds and has a handler for that; a drag that leaves a button inside a
/// scroll view scrolls the view instead. Interactive sliders follow the pointer. A click on an
/// input field gives it the keyboard; a click elsewhere takes it away. Keys: 1-4, Escape, Enter,
/// Space, Tab and Backspace are queued as keys for the game to interpret (A too, with the developer
/// option: it is the screenshot key); while an input field has the keyboard, typing and Backspace
/// go to the field instead. A field that the game marks as focused and that is showing takes the
/// keyboard without a click.
class InputRouter {
  public:
    InputRouter(engine::Engine& engine, Renderer& renderer);

    /// Forgets the objects of the previous scene (call at every scene start).
    void scene_started();

    void pointer_down(float x, float y);
    void pointer_move(float x, float y);
    void pointer_up(float x, float y);
    /// Scrolls the view under (x, y); positive notches scroll towards the top.
    void wheel(float x, float y, float notches);
    void key_down(SDL_Keycode key, bool repeat);
    /// UTF-8 text typed by the player.
    void text(const std::string& utf8);

    /// The input field that has the keyboard, or nullptr.
    [[nodiscard]] engine::InputField* focused() const { return m_focused; }
    /// The object held down by the pointer (drawn pressed), or nullptr.
    [[nodiscard]] const engine::Object* held() const { return m_held; }

    /// Milliseconds of a steady clock, for telling a long press (SDL's ticks; tests set it).
    std::function<std::uint64_t()> clock_ms = [] { return SDL_GetTicks64(); };

  private:
    void queue_press(engine::Object* button_object, bool held_long);
    void focus(engine::InputField* field);
    void drag_slider(float x, float y);
    void drag_scroll(float y);
    void adopt_focus();

    engine::Engine* m_engine;
    Renderer* m_renderer;
    // Counts scene starts; a queued action of an earlier scene is dropped, not run on
    // objects that are gone.
    unsigned m_generation = 0;

    engine::Object* m_held = nullptr;
    engine::ScrollView* m_held_in_view = nullptr;
    engine::Slider* m_slider = nullptr;
    engine::ScrollView* m_scrolling = nullptr;
    engine::InputField* m_focused = nullptr;
    float m_down_x = 0.0f, m_down_y = 0.0f;
    std::uint64_t m_down_ms = 0;
    float m_scroll_start = 0.0f;
};

}  // namespace desktop
