/*
 * Turns one SDL event into calls on the input router or on the front end. translate_event()
 * chooses by the event's type; the mouse, finger and wheel helpers first bring positions to pixels
 * with the scale or size the front end reports, so both receivers work in the same coordinates.
 * Nothing is remembered between calls, and events that no case names are dropped.
 */
#include "app/sdl/EventTranslation.h"

#include "app/sdl/InputRouter.h"

namespace desktop {

namespace {

void translate_window(const SDL_WindowEvent& w, FrontEvents& front) {
    switch (w.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            front.background(true);
            break;
        // Each of these can arrive without a minimise before it, so background(false) may be
        // called while the app is already in front.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            front.background(false);
            break;
        // SDL sends both events when the user resizes a window, so resized() can run twice for one
        // change.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            front.resized();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            front.exposed();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            front.focus(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            front.focus(true);
            break;
        case SDL_WINDOWEVENT_LEAVE:
            front.pointer_at(-1.0f, -1.0f);
            break;
        default:
            break;
    }
}

// Motion and button events lie in different members of the SDL_Event union, so every read picks
// the member that fits the type. With a scale of 2, an event at x = 100 becomes pixel 200. Buttons
// other than the left one are ignored.
void translate_mouse(const SDL_Event& e, InputRouter& router, FrontEvents& front) {
    const bool motion = e.type == SDL_MOUSEMOTION;
    // Touches arrive as finger events of their own.
    if ((motion ? e.motion.which : e.button.which) == SDL_TOUCH_MOUSEID) return;
    const auto [kx, ky] = front.pixel_scale();
    const float x = static_cast<float>(motion ? e.motion.x : e.button.x) * kx;
    const float y = static_cast<float>(motion ? e.motion.y : e.button.y) * ky;
    if (motion) {
        front.pointer_at(x, y);
        router.pointer_move(x, y);
    } else if (e.button.button == SDL_BUTTON_LEFT) {
        if (e.type == SDL_MOUSEBUTTONDOWN) {
            router.pointer_down(x, y);
        } else {
            router.pointer_up(x, y);
        }
    }
}

void translate_finger(const SDL_TouchFingerEvent& f, InputRouter& router, FrontEvents& front) {
    const auto [pw, ph] = front.pixel_size();
    // Finger positions run from 0 to 1: 0.25 on an area 800 pixels wide gives x = 200.
    const float x = f.x * static_cast<float>(pw);
    const float y = f.y * static_cast<float>(ph);
    if (f.type == SDL_FINGERDOWN) router.pointer_down(x, y);
    if (f.type == SDL_FINGERMOTION) router.pointer_move(x, y);
    if (f.type == SDL_FINGERUP) router.pointer_up(x, y);
}

void translate_wheel(const SDL_MouseWheelEvent& w, InputRouter& router, FrontEvents& front) {
    int mx = 0, my = 0;
    // The pointer's place is asked from SDL in window units, hence the same scaling as for mouse
    // events.
    SDL_GetMouseState(&mx, &my);
    const auto [kx, ky] = front.pixel_scale();
    router.wheel(static_cast<float>(mx) * kx, static_cast<float>(my) * ky, w.preciseY);
}

}  // namespace

void translate_event(const SDL_Event& e, InputRouter& router, FrontEvents& front) {
    switch (e.type) {
        case SDL_QUIT:
            front.quit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            front.background(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            front.background(false);
            break;
        case SDL_APP_TERMINATING:
            front.terminating();
            break;
        case SDL_WINDOWEVENT:
            translate_window(e.window, front);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            translate_mouse(e, router, front);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            translate_finger(e.tfinger, router, front);
            break;
        case SDL_MOUSEWHEEL:
            translate_wheel(e.wheel, router, front);
            break;
        case SDL_KEYDOWN:
            // Only the first press is offered to the front end, so holding down a key it takes
            // acts once; repeats go to the router, marked as such.
            if (!e.key.repeat && front.own_key(e.key.keysym.sym)) break;
            router.key_down(e.key.keysym.sym, e.key.repeat != 0);
            break;
        case SDL_TEXTINPUT:
            router.text(e.text.text);
            break;
        default:
            break;
    }
}

}  // namespace desktop
