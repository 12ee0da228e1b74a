/*
 * Feeds hand-made SDL events through translate_event and checks where they end up. Window, app and
 * key events are compared with the list of words the Recorder writes down, while clicks and
 * touches are judged by how often a real button in a small scene was pressed. The fixture draws
 * that scene once, because the router is given the canvas's renderer to find what lies under a
 * point. A press is counted only once engine.frame() has run, so the tests send events first, then
 * run a frame, then look.
 */
#include "app/sdl/EventTranslation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/sdl/InputRouter.h"
#include "engine/core/Engine.h"
#include "scenes/Kit.h"
#include "tests/app/desktop/Pictures.h"

namespace {

// Writes down what reaches the front end; its pixels are twice the window's units.
class Recorder : public desktop::FrontEvents {
  public:
    // A mouse position is multiplied by this before use: (10, 20) in the window is noted as "at
    // 20,40".
    [[nodiscard]] std::pair<float, float> pixel_scale() const override { return {2.0f, 2.0f}; }
    // The same size as the fixture's canvas. A finger's position is a fraction of the window, so
    // 0.5 of this is pixel (480, 270).
    [[nodiscard]] std::pair<int, int> pixel_size() const override { return {960, 540}; }
    void quit() override { seen.push_back("quit"); }
    void background(bool gone) override { seen.push_back(gone ? "away" : "back"); }
    void terminating() override { seen.push_back("terminating"); }
    void resized() override { seen.push_back("resized"); }
    void exposed() override { seen.push_back("exposed"); }
    void focus(bool gained) override { seen.push_back(gained ? "focus" : "blur"); }
    void pointer_at(float x, float y) override {
        seen.push_back("at " + std::to_string(static_cast<int>(x)) + "," +
                       std::to_string(static_cast<int>(y)));
    }
    // Notes the key before answering, so a key that is offered and turned down still shows in the
    // list. Only F11 is kept.
    bool own_key(SDL_Keycode key) override {
        seen.push_back("own " + std::string(SDL_GetKeyName(key)));
        return key == SDLK_F11;
    }
    std::vector<std::string> seen;
};

SDL_Event window_event(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

SDL_Event key(SDL_Keycode sym, bool repeat) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

class Translation : public ::testing::Test {
  protected:
    void SetUp() override {
        scene = &pictures::start(engine, [this](engine::Scene& s) {
            auto& root = kit::canvas(s);
            kit::button(s, root, "Go", "Go", {0, 0}, {300, 150}, kit::palette::grass,
                        [this] { ++presses; });
        });
        canvas.draw(*scene);
    }
    void send(const SDL_Event& e) { desktop::translate_event(e, router, front); }
    void click(Uint32 type, Sint32 x, Sint32 y, Uint32 which) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        send(e);
    }

    engine::Engine engine;
    engine::Scene* scene = nullptr;
    pictures::Canvas canvas{960, 540};
    // Built from the engine and the canvas, so it must stay declared after both: members are
    // initialised in the order they are declared.
    desktop::InputRouter router{engine, canvas.renderer()};
    Recorder front;
    int presses = 0;
};

TEST_F(Translation, WindowAndAppEventsGoToTheFrontEnd) {
    const std::pair<SDL_Event, const char*> cases[] = {
        {window_event(SDL_WINDOWEVENT_MINIMIZED), "away"},
        {window_event(SDL_WINDOWEVENT_RESTORED), "back"},
        {window_event(SDL_WINDOWEVENT_SHOWN), "back"},
        {window_event(SDL_WINDOWEVENT_SIZE_CHANGED), "resized"},
        {window_event(SDL_WINDOWEVENT_EXPOSED), "exposed"},
        {window_event(SDL_WINDOWEVENT_FOCUS_LOST), "blur"},
        {window_event(SDL_WINDOWEVENT_FOCUS_GAINED), "focus"},
        {window_event(SDL_WINDOWEVENT_LEAVE), "at -1,-1"},
        {SDL_Event{SDL_QUIT}, "quit"},
        {SDL_Event{SDL_APP_WILLENTERBACKGROUND}, "away"},
        {SDL_Event{SDL_APP_DIDENTERFOREGROUND}, "back"},
        {SDL_Event{SDL_APP_TERMINATING}, "terminating"},
    };
    for (const auto& [event, expected] : cases) {
        // The list starts empty for each case and is compared whole, so an event that reached two
        // methods, or one method twice, would fail as well.
        front.seen.clear();
        send(event);
        EXPECT_EQ(front.seen, std::vector<std::string>{expected}) << expected;
    }
}

TEST_F(Translation, AClickInWindowUnitsPressesWhatIsDrawnThereInPixels) {
    // The button lies around the middle of the 960 x 540 picture: (240, 135) in window units.
    click(SDL_MOUSEBUTTONDOWN, 240, 135, 0);
    // Window (240, 135) becomes pixel (480, 270), the middle of the picture. Taken as pixels
    // without the scale, it would miss the button, which is drawn 150 x 75 pixels around the
    // middle.
    click(SDL_MOUSEBUTTONUP, 240, 135, 0);
    engine.frame(0.016f);
    EXPECT_EQ(presses, 1);
    // In pixels the same place would be outside it.
    click(SDL_MOUSEBUTTONDOWN, 470, 260, 0);
    // Scaled, this is pixel (940, 520), near the lower right corner. Unscaled it would have landed
    // on the button.
    click(SDL_MOUSEBUTTONUP, 470, 260, 0);
    // A touch also arrives as a mouse event; only its finger event counts.
    click(SDL_MOUSEBUTTONDOWN, 240, 135, SDL_TOUCH_MOUSEID);
    click(SDL_MOUSEBUTTONUP, 240, 135, SDL_TOUCH_MOUSEID);
    // One frame settles both pairs above: a press from either the outside click or the touch's
    // mouse copy would bring the count to 2.
    engine.frame(0.016f);
    EXPECT_EQ(presses, 1);
    for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.x = 0.5f;
        e.tfinger.y = 0.5f;
        send(e);
    }
    engine.frame(0.016f);
    EXPECT_EQ(presses, 2);

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 10;
    motion.motion.y = 20;
    // Drops whatever the clicks and touches above may have noted, so that the motion's entry
    // stands alone.
    front.seen.clear();
    send(motion);
    EXPECT_EQ(front.seen, std::vector<std::string>{"at 20,40"});
}

TEST_F(Translation, TheFrontEndMayKeepAKeyButNeverARepeat) {
    send(key(SDLK_F11, false));
    // The repeat must not be offered at all, which is why F11 appears once in the list although it
    // is sent twice.
    send(key(SDLK_F11, true));
    send(key(SDLK_RETURN, false));
    EXPECT_EQ(front.seen, (std::vector<std::string>{"own F11", "own Return"}));
}

}  // namespace
