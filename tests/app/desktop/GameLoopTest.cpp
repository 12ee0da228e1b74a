// The window's loop in a real (offscreen) window: how often it runs frames when nothing moves,
// how soon it answers the pointer, and that the pixels it leaves in the window after frames
// that drew and sent only what changed are the picture a whole draw makes.

#include "app/desktop/GameLoop.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

#include "app/desktop/Display.h"
#include "app/desktop/Inspector.h"
#include "app/sdl/InputRouter.h"
#include "app/sdl/Platform.h"
#include "app/sdl/Renderer.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "scenes/Catalogue.h"
#include "tests/app/desktop/Pictures.h"
#include "tests/support/Look.h"

namespace {

using desktop::Clock;

// The main menu of a player who finished the first-run card, in a window of its own.
class WindowLoop : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        std::string error;
        ASSERT_TRUE(desktop::start_video(options, error)) << error;
        options.width = 640;
        options.height = 360;
        display = desktop::Display::open(options, nullptr, error);
        ASSERT_TRUE(display) << error;
        ASSERT_TRUE(display->keeps_pixels());
        engine.prefs().set_int("anfang", 2);
        engine.prefs().set_int("anfang3", 2);
        engine.device().set(desktop::device_info(display->window(), nullptr));
        renderer = std::make_unique<desktop::Renderer>(display->renderer(), pictures::fonts());
        router = std::make_unique<desktop::InputRouter>(engine, *renderer);
        inspector = std::make_unique<desktop::Inspector>(display->renderer(), pictures::fonts());
    }
    void start(long frames) {
        options.frames = frames;
        loop = std::make_unique<desktop::GameLoop>(
            desktop::LoopParts{engine, *display, *renderer, *router, *inspector}, options);
        engine.scenes().set_on_scene_started([this](engine::Scene&) {
            renderer->scene_started();
            router->scene_started();
            inspector->scene_started();
            loop->scene_started();
        });
        scenes::register_all(engine.scenes());
        engine.scenes().load_now(0);
    }
    void TearDown() override {
        engine.scenes().unload();
        engine.scenes().set_on_scene_started(nullptr);
        loop.reset();
        inspector.reset();
        router.reset();
        renderer.reset();
        display.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    // The active button object of that name, drawn in the last frame.
    engine::Object* drawn_button(const std::string& name, SDL_FRect& rect) {
        for (engine::Object* button : look::buttons(*engine.scenes().active())) {
            engine::Object& o = *button;
            if (o.name() == name && o.active_in_hierarchy() && renderer->drawn_rect(&o, rect)) {
                return &o;
            }
        }
        return nullptr;
    }
    // A click at the middle of the rectangle (pixels), as the window reports it.
    static void push_click(const SDL_FRect& rect, float scale_x, float scale_y) {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<Sint32>((rect.x + rect.w / 2) / scale_x);
            e.button.y = static_cast<Sint32>((rect.y + rect.h / 2) / scale_y);
            SDL_PushEvent(&e);
        }
    }
    bool panel_open(const char* name) {
        engine::Object* o = engine.scenes().active()->find(name);
        return o && o->active_in_hierarchy();
    }

    desktop::Options options;
    std::unique_ptr<desktop::Display> display;
    engine::Engine engine;
    std::unique_ptr<desktop::Renderer> renderer;
    std::unique_ptr<desktop::InputRouter> router;
    std::unique_ptr<desktop::Inspector> inspector;
    std::unique_ptr<desktop::GameLoop> loop;
};

TEST_F(WindowLoop, AnIdleMenuSleepsBetweenEventsAndAPressIsAnsweredAtOnce) {
    start(0);
    loop->set_game_wait([] { return std::numeric_limits<double>::infinity(); });
    loop->stop_after(3.0);
    // Plain copies, as a lambda captures them (clang 14 captures no structured binding).
    const float kx = display->pixel_scale().first;
    const float ky = display->pixel_scale().second;

    std::atomic<bool> ready{false};
    std::atomic<float> at_x{0.0f}, at_y{0.0f}, at_w{0.0f}, at_h{0.0f};
    std::atomic<Clock::rep> pushed_at{0};
    std::vector<Clock::time_point> frames;
    Clock::time_point opened{};
    bool glowed = false;
    const Clock::time_point begun = Clock::now();
    loop->set_after_frame([&] {
        frames.push_back(Clock::now());
        SDL_FRect r{};
        if (engine::Object* o = drawn_button("LanguagePanel", r)) {
            at_x = r.x, at_y = r.y, at_w = r.w, at_h = r.h;
            ready = true;
            glowed = glowed || look::pressed_glow(*o) > 0.0f;
        }
        if (opened == Clock::time_point{} && panel_open("Canvas/Language")) opened = Clock::now();
    });
    std::thread player([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        if (!ready) return;
        pushed_at = Clock::now().time_since_epoch().count();
        push_click(SDL_FRect{at_x, at_y, at_w, at_h}, kx, ky);
    });
    loop->run();
    player.join();

    ASSERT_TRUE(ready) << "the language button was never drawn";
    ASSERT_NE(pushed_at.load(), 0);
    const Clock::time_point pushed{Clock::duration{pushed_at.load()}};
    long before = 0;
    for (const Clock::time_point& t : frames) before += t < pushed ? 1 : 0;
    // At 60 frames a second the first 1.5 s alone would be 90 frames.
    EXPECT_LE(before, 5);
    ASSERT_NE(opened, Clock::time_point{}) << "the press did not open the language panel";
    EXPECT_LT(std::chrono::duration<double>(opened - pushed).count(), 0.25);
    // The press shows its pressed look, runs it down at the frame rate, then the menu sleeps.
    EXPECT_TRUE(glowed);
    EXPECT_GE(frames.size(), 8U);
    EXPECT_LT(frames.size(), 40U);
    EXPECT_GE(std::chrono::duration<double>(Clock::now() - begun).count(), 2.9);
}

TEST_F(WindowLoop, ChangeOnlyFramesLeaveTheWindowAsAWholeDrawWouldAndSendLess) {
    start(90);
    SDL_Window* window = display->window();
    long frame = 0;
    bool opened = false;
    loop->set_after_frame([&] {
        ++frame;
        opened = opened || panel_open("Canvas/Language");
        const auto [kx, ky] = display->pixel_scale();
        SDL_FRect r{};
        if (frame == 10 && drawn_button("LanguagePanel", r)) push_click(r, kx, ky);
        // The window grows: the renderer must take the new surface and draw it whole.
        if (frame == 30) SDL_SetWindowSize(window, 720, 400);
        if (frame == 50 && drawn_button("Close", r)) push_click(r, kx, ky);
    });
    ASSERT_EQ(loop->run(), 0);
    ASSERT_TRUE(opened) << "the language panel did not open";
    ASSERT_FALSE(panel_open("Canvas/Language")) << "the language panel did not close";

    SDL_Surface* shown =
        SDL_ConvertSurfaceFormat(SDL_GetWindowSurface(window), SDL_PIXELFORMAT_ARGB8888, 0);
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->w, 720);
    ASSERT_EQ(shown->h, 400);
    const desktop::SafeFractions safe = desktop::safe_fractions(engine.device().info());
    SDL_Surface* whole = desktop::render_scene(*engine.scenes().active(), pictures::fonts(), 720,
                                               400, SDL_FRect{safe.x, safe.y, safe.w, safe.h});
    ASSERT_TRUE(whole);
    long differing = 0;
    for (int y = 0; y < 400; ++y) {
        const auto* a = static_cast<const std::uint32_t*>(shown->pixels) + y * shown->pitch / 4;
        const auto* b = static_cast<const std::uint32_t*>(whole->pixels) + y * whole->pitch / 4;
        for (int x = 0; x < 720; ++x) differing += ((a[x] ^ b[x]) & 0xFFFFFFu) != 0 ? 1 : 0;
    }
    EXPECT_EQ(differing, 0);
    SDL_FreeSurface(whole);
    SDL_FreeSurface(shown);

    // The frames that changed nothing or little sent far less than whole windows.
    EXPECT_EQ(loop->stats().frames(), 90);
    EXPECT_LT(loop->stats().sent_per_frame(), 720.0 * 400.0 / 3.0);
    EXPECT_GT(loop->stats().sent_per_frame(), 0.0);
}

}  // namespace
