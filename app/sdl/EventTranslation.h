#pragma once

#include <SDL.h>

#include <utility>

namespace desktop {

class InputRouter;

/// What a front end (the window, the web page) does with the events that are not the
/// player's input for the game, and how its pixels relate to SDL's coordinates.
class FrontEvents {
  public:
    virtual ~FrontEvents() = default;
    /// Pixels per window unit, across and down (mouse events come in window units).
    [[nodiscard]] virtual std::pair<float, float> pixel_scale() const = 0;
    /// The drawing area in pixels (touches come as fractions of it).
    [[nodiscard]] virtual std::pair<int, int> pixel_size() const = 0;

    virtual void quit() {}
    /// The app went to the background or its window was minimised (true), or it came back.
    virtual void background(bool) {}
    /// The system ends the app now.
    virtual void terminating() {}
    /// The window changed its size.
    virtual void resized() {}
    /// The window's pixels must be shown again.
    virtual void exposed() {}
    /// The window lost (false) or got (true) the keyboard focus.
    virtual void focus(bool) {}
    /// The mouse moved to (x, y) pixels, or left the window (-1, -1).
    virtual void pointer_at(float, float) {}
    /// A key pressed (not a repeat) that the front end may keep for itself, such as full
    /// screen; true when it took the key.
    virtual bool own_key(SDL_Keycode) { return false; }
};

/// Hands one SDL event to the input router (pointer, touch, wheel, keys, typing, in pixels)
/// or to the front end (everything about the window and the app).
void translate_event(const SDL_Event& e, InputRouter& router, FrontEvents& front);

}  // namespace desktop
