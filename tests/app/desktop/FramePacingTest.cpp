/*
 * Checks the timing and redraw arithmetic behind the desktop loop, mostly without opening a
 * window. One group feeds next_frame_at a wait in seconds and compares the due time it returns.
 * Another builds a small scene and asks front_end_wait how long that scene can stay still, from
 * which a loop could derive such a wait. The last group treats dirty rectangles as plain data:
 * clipped to the window, merged past a limit, and counted in pixels.
 */
#include "app/sdl/FramePacing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/desktop/Presenter.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "scenes/Kit.h"
#include "tests/app/desktop/Pictures.h"

namespace {

using desktop::Clock;
using std::chrono::milliseconds;

// An infinite wait means that only an event may bring the next frame; next_frame_at answers it
// with the clock's largest time point.
constexpr double kNever = std::numeric_limits<double>::infinity();

TEST(FramePacing, TheNextFrameKeepsTheRateWhileAnythingMovesAndOtherwiseWaits) {
    const Clock::time_point after = Clock::now();
    const Clock::time_point tick = after + milliseconds(10);
    struct Case {
        const char* what;
        double wait;
        bool vsync_waited;
        Clock::time_point due;
    };
    // The tick is 10 ms after the last frame, so a 4 ms wait still gives the tick while a 500 ms
    // wait replaces it. The vsync flag changes the result only when there is no wait.
    const Case cases[] = {
        {"moving: the next tick", 0.0, false, tick},
        {"moving, presenting waited for the screen: at once", 0.0, true, after},
        {"a wait shorter than a frame still keeps the tick", 0.004, false, tick},
        {"a wait of half a second", 0.5, false, after + milliseconds(500)},
        {"a wait after vsync", 0.5, true, after + milliseconds(500)},
        {"nothing but an event", kNever, false, Clock::time_point::max()},
        {"an unusable answer counts as moving", std::nan(""), false, tick},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Clock::time_point due = desktop::next_frame_at(after, tick, c.wait, c.vsync_waited);
        // The millisecond of slack absorbs rounding when seconds held in a double become clock
        // ticks.
        EXPECT_LE(std::chrono::abs(due - c.due), milliseconds(1));
    }
}

TEST(FramePacing, TheFrontEndWaitsForAPressedLookAndACaretBlinkOnly) {
    engine::Engine engine;
    engine::Button* button = nullptr;
    engine::InputField* field = nullptr;
    engine::Scene& scene = pictures::start(engine, [&](engine::Scene& s) {
        auto& root = kit::canvas(s);
        auto& row = kit::group(s, root, "Row", {0, 0}, {800, 200});
        button = kit::button(s, row, "Go", "Go", {0, 0}, {300, 150}, kit::palette::grass, [] {
                 }).get<engine::Button>();
        field = &kit::group(s, root, "Name", {0, 300}, {800, 120}).add<engine::InputField>();
    });
    EXPECT_TRUE(std::isinf(desktop::front_end_wait(scene, 0.0)));

    // The caret shows for 0.6 s of every second.
    field->focused = true;
    // At 10.25 the caret has been visible for 0.25 s, so it hides in 0.6 - 0.25 = 0.35 s; at 10.75
    // it is hidden and returns at 11.0.
    EXPECT_NEAR(desktop::front_end_wait(scene, 10.25), 0.35, 1e-9);
    EXPECT_NEAR(desktop::front_end_wait(scene, 10.75), 0.25, 1e-9);
    // The field keeps its focus here, so being inactive alone must end the blinking.
    field->object().set_active(false);
    EXPECT_TRUE(std::isinf(desktop::front_end_wait(scene, 10.25)));

    // A pressed look deep in the tree animates every frame until it has run down.
    button->pressed_glow = 0.05f;
    EXPECT_EQ(desktop::front_end_wait(scene, 0.0), 0.0);
    desktop::run_down_glow(scene, 0.03f);
    EXPECT_NEAR(button->pressed_glow, 0.02f, 1e-6);
    // A step longer than the remaining 0.02 stops at exactly zero, which lets the wait become
    // infinite again.
    desktop::run_down_glow(scene, 1.0f);
    EXPECT_EQ(button->pressed_glow, 0.0f);
    EXPECT_TRUE(std::isinf(desktop::front_end_wait(scene, 0.0)));
}

TEST(Presenting, RedrawnAreasAreClippedToTheWindowAndManyBecomeOne) {
    using Rects = std::vector<SDL_Rect>;
    // Order counts: rectangles are compared index by index.
    auto same = [](const Rects& a, const Rects& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!SDL_RectEquals(&a[i], &b[i])) return false;
        }
        return true;
    };
    EXPECT_TRUE(same(desktop::areas_to_send({{10, 10, 20, 20}}, 100, 50), {{10, 10, 20, 20}}));
    // Partly outside: cut at the edges; wholly outside or empty: left out.
    EXPECT_TRUE(
        same(desktop::areas_to_send(
                 {{-5, 40, 20, 20}, {90, -10, 30, 30}, {200, 0, 5, 5}, {5, 5, 0, 9}}, 100, 50),
             {{0, 40, 15, 10}, {90, 0, 10, 20}}));
    // More than the limit: their bounding box, inside the window.
    Rects many;
    for (int i = 0; i < 20; ++i) many.push_back({i * 4, i * 2, 2, 2});
    many.push_back({95, 45, 30, 30});
    // The last rectangle reaches 125 by 75, so the box is cut to the window's 100 by 50.
    EXPECT_TRUE(same(desktop::areas_to_send(many, 100, 50), {{0, 0, 100, 50}}));
    // With a limit of one, the box spans x 1 to 9 and y 1 to 5, hence 8 by 4.
    EXPECT_TRUE(
        same(desktop::areas_to_send({{1, 1, 2, 2}, {7, 3, 2, 2}}, 100, 50, 1), {{1, 1, 8, 4}}));
    // Overlaps count twice: 50 + 4, though the second lies inside the first.
    EXPECT_EQ(desktop::pixel_count({{0, 0, 10, 5}, {3, 3, 2, 2}}), 54);
}

}  // namespace
