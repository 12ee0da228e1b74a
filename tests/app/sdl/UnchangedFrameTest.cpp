// Frames in which nothing that draws changed are neither laid out nor surveyed; every other
// frame still draws exactly what changed.

#include <gtest/gtest.h>

#include <functional>

#include "app/sdl/Renderer.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "scenes/Art.h"
#include "scenes/Catalogue.h"
#include "scenes/Kit.h"
#include "tests/app/desktop/Pictures.h"

namespace {

using pictures::Canvas;
using pictures::same_pixels;
namespace palette = kit::palette;

// A rectangle of canvas units (centre x, y; size w x h) in the canvas's pixels, grown by a
// few pixels for shadows and outlines.
struct Box {
    float x, y, w, h;
};
// A box is given by its centre, so its corners lie half a size away: the clock's box spans x -750
// to -450 and y -460 to -340. Canvas y grows downwards, which makes a the top left corner and z
// the bottom right.
bool inside(const SDL_Rect& r, const Canvas& c, const Box& b) {
    const SDL_Point a = c.at(b.x - b.w / 2, b.y - b.h / 2);
    const SDL_Point z = c.at(b.x + b.w / 2, b.y + b.h / 2);
    constexpr int kGrow = 6;
    return r.x >= a.x - kGrow && r.y >= a.y - kGrow && r.x + r.w <= z.x + kGrow &&
           r.y + r.h <= z.y + kGrow;
}

TEST(UnchangedFrames, OnlyAFrameWithSomethingNewIsSurveyedAndOnlyThatIsDrawn) {
    engine::Engine engine;
    // The scene builder fills these pointers in so that the cases can change the live objects
    // later. They are good only while the scene lives.
    engine::Label* clock = nullptr;
    engine::Slider* bar = nullptr;
    engine::Button* answer = nullptr;
    engine::Object* star = nullptr;
    engine::InputField* field = nullptr;
    engine::Scene& scene = pictures::start(engine, [&](engine::Scene& s) {
        auto& root = kit::canvas(s);
        clock = &kit::label(s, root, "Clock", "0:59", {-600, -400}, {300, 120}, 80);
        bar = &kit::bar(s, root, "Bar", {0, 440}, {1400, 70}, palette::sun);
        bar->set_value(0.5f);
        auto& a = kit::button(
            s, root, "Answer", "56", {-450, 150}, {520, 200}, palette::orange, [] {}, 110);
        answer = a.get<engine::Button>();
        star = &kit::picture(s, root, "Star", art::star, {300, -300}, {220, 220});
        auto& o = kit::group(s, root, "Name", {0, -100}, {600, 120});
        field = &o.add<engine::InputField>();
        field->placeholder = "Name";
        field->focused = true;
    });
    // 1000 x 600: no edge of the bar near half a pixel, where a tiny step could round either way.
    Canvas changes(1000, 600);
    // This canvas is drawn whole in each case and serves as the reference for the one that draws
    // only changes.
    Canvas full(1000, 600);
    desktop::Renderer& r = changes.renderer();
    // The caret blinks by this hand-set clock, so its phase depends on the table and not on how
    // fast the test runs.
    double clock_s = 0.1;
    r.set_clock(clock_s);
    // The first call has no earlier frame to compare with and draws. It must come before the
    // table, or the "nothing new" case would find everything new.
    ASSERT_TRUE(r.draw_changes(scene, 1000, 600));

    struct Case {
        const char* what;
        std::function<void()> change;
        bool surveyed, drawn;
        const Box* only = nullptr;  // what the drawn areas lie within
    };
    // The button spans y 50 to 250 while its box spans 40 to 300: what is drawn around it needs
    // room, more below than above.
    const Box clock_box{-600, -400, 300, 120}, bar_box{0, 440, 1400, 70},
        field_box{0, -100, 600, 120}, answer_box{-450, 170, 560, 260};
    // The cases run in order on one scene and each keeps what the earlier ones did. The bar's
    // second step, for example, starts from 0.5001, and 0.0049 of its 1400 units is about 7 units.
    // A new case belongs where the state before it suits it.
    const Case cases[] = {
        {"nothing new", [] {}, false, false},
        {"setters given what they hold",
         [&] {
             star->set_local_position(star->local_position());
             clock->set_text("0:59");
             bar->set_value(0.5f);
         },
         false, false},
        {"the clock's digits change", [&] { clock->set_text("0:58"); }, true, true, &clock_box},
        {"the bar fills by a tenth of a pixel", [&] { bar->set_value(0.5001f); }, false, false},
        {"the bar fills by three pixels", [&] { bar->set_value(0.505f); }, true, true, &bar_box},
        {"the clock runs on while the caret stays shown", [&] { clock_s = 0.3; }, false, false},
        {"the caret blinks off", [&] { clock_s = 0.7; }, true, true, &field_box},
        {"a press lights the button through its field", [&] { answer->pressed_glow = 0.1f; }, true,
         true, &answer_box},
        {"a placeholder written straight", [&] { field->placeholder = "Your name"; }, true, true,
         &field_box},
        {"the star turns through its pose", [&] { star->pose().rotation = 10.0f; }, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        r.set_clock(clock_s);
        // Both renderers need the same time, or the caret could be shown in one picture and hidden
        // in the other.
        full.renderer().set_clock(clock_s);
        // The count is taken before unchanged() as well as draw_changes(), so a frame with
        // something new may cost one layout over both calls together, not one for each.
        const long layouts = r.layouts();
        EXPECT_EQ(r.unchanged(scene, 1000, 600), !c.surveyed);
        EXPECT_EQ(r.draw_changes(scene, 1000, 600), c.drawn);
        EXPECT_EQ(r.layouts() - layouts, c.surveyed ? 1 : 0);
        if (c.only != nullptr) {
            for (const SDL_Rect& area : r.last_redrawn_areas()) {
                EXPECT_TRUE(inside(area, changes, *c.only))
                    << area.x << "," << area.y << " " << area.w << "x" << area.h;
            }
        }
        // The comparison also runs for cases that draw nothing. That is what shows a skipped
        // change, such as the bar's tenth of a pixel, to be truly invisible.
        full.draw(scene);
        changes.flush();
        EXPECT_TRUE(same_pixels(changes, full));
    }
}

TEST(UnchangedFrames, ALevelRunSkipsMostFramesAndEveryFrameLooksAsIfDrawnWhole) {
    engine::Engine engine;
    engine.log().set_echo(false);
    scenes::register_all(engine.scenes());
    ASSERT_TRUE(engine.scenes().load_now(scenes::kLevelRun));
    engine::Scene& scene = *engine.scenes().active();
    Canvas changes(640, 360);
    Canvas full(640, 360);
    constexpr float kDt = 1.0f / 60.0f;
    // The frame count is declared outside the loop because the share of skipped frames is worked
    // out from it afterwards.
    int skipped = 0, frames = 0;
    // The countdown, then the first question with its clock running down.
    for (; frames < 600; ++frames) {
        engine.frame(kDt);
        // Read before unchanged(), so that a layout made while merely asking would be noticed too.
        const long layouts = changes.renderer().layouts();
        const bool unchanged = changes.renderer().unchanged(scene, 640, 360);
        const bool drew = changes.renderer().draw_changes(scene, 640, 360);
        if (unchanged) {
            ++skipped;
            EXPECT_FALSE(drew);
            EXPECT_EQ(changes.renderer().layouts(), layouts);
        }
        // Each skipped frame is compared, since a change missed there would leave a stale picture.
        // Of the drawn frames only those with a number divisible by 10 are.
        if (unchanged || frames % 10 == 0) {
            SCOPED_TRACE(frames);
            full.draw(scene);
            changes.flush();
            ASSERT_TRUE(same_pixels(changes, full));
        }
    }
    // The run's clock shows its seconds and its bar moves a pixel now and then: most frames
    // bring nothing new to draw.
    EXPECT_GT(skipped, frames / 2);
}

}  // namespace
