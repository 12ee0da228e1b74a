#include "app/sdl/HitMap.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace {

using desktop::HitMap;

// Four objects of a scene; the map only keeps their addresses.
struct Things {
    engine::Engine engine;
    engine::Scene& scene = make_scene(engine);
    engine::Object& panel = scene.create("Panel");
    engine::Object& button = scene.create("Button");
    engine::Object& small = scene.create("Small");
    engine::Object& other = scene.create("Other");

    static engine::Scene& make_scene(engine::Engine& e) {
        e.scenes().add(900, "hit map", [](engine::Scene&) {});
        e.scenes().load_now(900);
        return *e.scenes().active();
    }
};

TEST(HitMap, TheTopmostThingTakesThePointerAndSmallControlsPressFromAGrownArea) {
    Things t;
    HitMap map;
    // A wide panel, a big button on it, and a small control (20 x 20 drawn, pressed from
    // 60 x 60) on the panel's right.
    map.add(&t.panel, 200, 100, 200, 100, 0, false, 0);
    map.add(&t.button, 100, 100, 50, 30, 0, true, 30);
    map.add(&t.small, 300, 100, 10, 10, 0, true, 30);
    struct Case {
        float x, y;
        engine::Object* want;
    };
    const Case cases[] = {
        {100, 100, &t.button},  // on the button, drawn over the panel
        {20, 20, &t.panel},     // on the panel only
        {300, 100, &t.small},   // on the small control
        {325, 125, &t.small},   // beside it, inside its grown area: wins over the panel
        {335, 100, &t.panel},   // past the grown area
        {500, 300, nullptr},    // on nothing
    };
    for (const Case& c : cases) {
        EXPECT_EQ(map.hit(c.x, c.y), c.want) << c.x << "," << c.y;
    }

    // A control drawn under the point wins over a later control's grown area.
    map.add(&t.other, 175, 100, 5, 5, 0, true, 30);
    EXPECT_EQ(map.hit(148, 100), &t.button);
    EXPECT_EQ(map.hit(155, 100), &t.other);

    SDL_FRect r;
    ASSERT_TRUE(map.drawn_rect(&t.small, r));
    EXPECT_FLOAT_EQ(r.x, 290);
    EXPECT_FLOAT_EQ(r.w, 20);
    ASSERT_TRUE(map.press_rect(&t.small, r));
    EXPECT_FLOAT_EQ(r.x, 270);
    EXPECT_FLOAT_EQ(r.w, 60);
    ASSERT_TRUE(map.press_rect(&t.panel, r));
    EXPECT_FLOAT_EQ(r.w, 400);

    map.clear();
    EXPECT_EQ(map.hit(100, 100), nullptr);
    EXPECT_FALSE(map.drawn_rect(&t.button, r));
}

TEST(HitMap, TurnedThingsAreHitWhereTheyAreDrawn) {
    Things t;
    HitMap map;
    // A 200 x 20 bar turned upright about its centre.
    map.add(&t.panel, 100, 100, 100, 10, 90, false, 0);
    EXPECT_EQ(map.hit(100, 180), &t.panel);
    EXPECT_EQ(map.hit(180, 100), nullptr);
}

TEST(HitMap, ScrollViewsClipWhatTheyHoldNestedOnesToBoth) {
    Things t;
    HitMap map;
    map.enter_view(SDL_Rect{0, 0, 100, 100});
    map.add(&t.button, 100, 50, 80, 20, 0, true, 0);  // reaches past the view's right edge
    map.enter_view(SDL_Rect{50, 0, 100, 100});        // sticks out of the outer view
    map.add(&t.small, 120, 50, 30, 30, 0, true, 0);
    map.leave_view();
    map.leave_view();
    map.add(&t.other, 300, 50, 10, 10, 0, true, 0);  // outside every view again

    EXPECT_EQ(map.hit(60, 60), &t.button);
    EXPECT_EQ(map.hit(98, 40), &t.small);
    EXPECT_EQ(map.hit(105, 40), nullptr);  // both clipped away there
    EXPECT_EQ(map.hit(160, 50), nullptr);
    EXPECT_EQ(map.hit(300, 50), &t.other);
}

}  // namespace
