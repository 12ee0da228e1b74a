// Every control a child can press is big enough for a finger on the phones, and looks it: its
// press area (what it draws, or the area around a small one) and what it draws are both at
// least 48 x 48 dp.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "tests/app/desktop/Pictures.h"
#include "tests/app/desktop/ScreenWalk.h"

namespace {

// Holds the running minimum of one measurement and where it was seen. The start value of 1e9 is
// larger than a real control, so the first one measured replaces it; until then both strings stay
// empty.
struct Smallest {
    float dp = 1e9f;
    std::string control;
    std::string state;
};

// An object counts when at least one of its controls is enabled. A disabled button does not end
// the search: the input field and the slider are still asked. A slider must also be interactive,
// so one that only shows a value is not measured.
bool pressable(const engine::Object& o) {
    if (const auto* b = o.get<engine::Button>(); b != nullptr && b->enabled()) return true;
    if (const auto* f = o.get<engine::InputField>(); f != nullptr && f->enabled()) return true;
    const auto* s = o.get<engine::Slider>();
    return s != nullptr && s->enabled() && s->interactive;
}

TEST(TouchTargets, EveryControlIsAndLooksAtLeast48DpOnThePhones) {
    for (const char* name : {"android-phone", "notched-phone"}) {
        SCOPED_TRACE(name);
        const desktop::DeviceProfile* device = desktop::find_profile(name);
        ASSERT_NE(device, nullptr);
        // Half the phone's pixels; sizes are scaled back to the phone's own.
        pictures::Canvas canvas(device->width / 2, device->height / 2);
        const desktop::SafeFractions safe =
            desktop::safe_fractions(desktop::device_info(nullptr, device));
        canvas.renderer().set_safe_area(SDL_FRect{safe.x, safe.y, safe.w, safe.h});
        const float dp_per_pixel = 2.0f * 160.0f / device->dpi;
        Smallest smallest, drawn;
        int checked = 0;
        // The scenes whose pause menu the walk showed: the level run and every practice scene.
        std::set<int> paused;
        walk::every_state({1}, {device}, [&](const walk::State& s) {
            if (s.panel != nullptr && walk::path_of(*s.panel) == "Canvas/Pause/PauseMenuUi") {
                paused.insert(s.index);
            }
            canvas.renderer().scene_started();
            canvas.draw(*s.scene);
            for (engine::Object* o : walk::objects(*s.scene)) {
                if (!s.covers(*o) || !o->active_in_hierarchy() || !pressable(*o)) continue;
                SDL_FRect r;
                if (!canvas.renderer().press_rect(o, r)) continue;
                ++checked;
                const float dp = std::min(r.w, r.h) * dp_per_pixel;
                if (dp < smallest.dp) smallest = Smallest{dp, walk::path_of(*o), s.name};
                SDL_FRect d;
                canvas.renderer().drawn_rect(o, d);
                float drawn_dp = std::min(d.w, d.h) * dp_per_pixel;
                // What a finger takes on a slider is its knob, wider than the bar is thick.
                if (o->get<engine::Slider>() != nullptr) {
                    drawn_dp = std::min(std::max(d.w, d.h),
                                        engine::Slider::kKnobScale * std::min(d.w, d.h)) *
                               dp_per_pixel;
                }
                EXPECT_GE(dp + 0.01f, 48.0f)
                    << walk::path_of(*o) << " in " << s.name << ": " << r.w * dp_per_pixel << " x "
                    << r.h * dp_per_pixel << " dp";
                // A press catcher behind a panel draws nothing and is not a control to look at.
                const auto* b = o->get<engine::Button>();
                if (b != nullptr && !b->has_handlers()) continue;
                // The tablets' map never shows on a phone (the device decides the map).
                if (s.index == scenes::kLevelMapTablet) continue;
                if (drawn_dp < drawn.dp) drawn = Smallest{drawn_dp, walk::path_of(*o), s.name};
                // Half a pixel of the halved canvas is the rounding of the drawn rectangle.
                EXPECT_GE(drawn_dp + dp_per_pixel * 0.5f, 48.0f)
                    << walk::path_of(*o) << " drawn in " << s.name << ": " << d.w * dp_per_pixel
                    << " x " << d.h * dp_per_pixel << " dp";
            }
        });
        EXPECT_GT(checked, 100);
        EXPECT_EQ(paused, (std::set<int>{scenes::kLevelRun, scenes::kMultiplicationRun,
                                         scenes::kMultiplicationDrill, scenes::kTimesTablesDrill,
                                         scenes::kAdditionDrill, scenes::kPowersDrill,
                                         scenes::kTrickyFacts}));
        std::printf(
            "%s: smallest press area %.1f dp (%s, %s); smallest drawn control %.1f dp "
            "(%s, %s)\n",
            name, smallest.dp, smallest.control.c_str(), smallest.state.c_str(), drawn.dp,
            drawn.control.c_str(), drawn.state.c_str());
    }
}

// A small control is pressed from beside it, but never in place of a control drawn there.
TEST(TouchTargets, TheGrownPressAreaGivesWayToWhatIsDrawn) {
    engine::Engine engine;
    engine.log().set_echo(false);
    // On the x axis the card covers -500 to 500, the neighbour -160 to -100 and the small control
    // -220 to -180. The gap between the two controls is only 20 wide, so the grown area of the
    // small one reaches into the neighbour.
    engine::Scene& scene = pictures::start(engine, [](engine::Scene& s) {
        engine::Object& root = s.create("Canvas");
        root.add<engine::Canvas>();
        root.set_size({1920, 1080});
        auto place = [&](const char* name, float x, float w, bool control) -> engine::Object& {
            engine::Object& o = s.create(name, &root);
            o.set_local_position({x, 0, 0});
            o.set_size({w, w});
            o.add<engine::Image>();
            if (control) o.add<engine::Button>();
            return o;
        };
        place("Card", 0, 1000, false);
        place("Neighbour", -130, 60, true);
        place("Small", -200, 40, true);
    });
    pictures::Canvas c(1920, 1080);
    c.draw(scene);
    auto at = [&](float x) {
        const SDL_Point p = c.at(x, 0);
        engine::Object* o = c.renderer().hit(static_cast<float>(p.x), static_cast<float>(p.y));
        // A miss gives a null object, turned into a word here so that it compares like a name.
        return o ? o->name() : std::string("nothing");
    };
    EXPECT_EQ(at(-200), "Small");
    EXPECT_EQ(at(-250), "Small");  // beside it, over the card
    EXPECT_EQ(at(-110), "Neighbour");
    EXPECT_EQ(at(-150), "Neighbour");  // in Small's grown area, but the neighbour is drawn here
    EXPECT_EQ(at(300), "Card");
    EXPECT_EQ(at(-700), "nothing");
}

}  // namespace
