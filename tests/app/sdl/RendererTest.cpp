/*
 * Draws small scenes into an off-screen Canvas and judges the renderer by the pixels, by its
 * counters of work done and by what it finds under a point. Scenes are laid out in canvas units,
 * 1920 x 1080 with (0, 0) in the middle and y growing downwards, so a 960 x 540 canvas has half a
 * pixel to the unit. Tests build a scene, draw it, change an object and draw again, since a change
 * shows only after the next draw. The tests of partial drawing keep two canvases on one scene, one
 * updated by draw_changes() and one drawn in full, and compare them pixel by pixel.
 */
#include "app/sdl/Renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "app/sdl/Artwork.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "scenes/Art.h"
#include "scenes/Kit.h"
#include "tests/app/desktop/Pictures.h"

namespace {

using engine::Color;
using pictures::Canvas;
using pictures::same_pixels;
namespace palette = kit::palette;

// A screen with one of each control the game's scenes use.
struct Demo {
    // These point at objects of the scene that build() fills. They are null before it runs and
    // must not be used once the engine holding the scene is gone.
    engine::Object* card = nullptr;
    engine::Label* question = nullptr;
    engine::Object* star = nullptr;
    engine::Object* heart = nullptr;
    engine::Object* answer = nullptr;
    engine::Slider* bar = nullptr;
    int presses = 0;

    // The button's handler keeps this Demo's address, so the Demo must stay where it is for as
    // long as the button can be pressed.
    void build(engine::Scene& s) {
        auto& root = kit::canvas(s);
        card = &kit::panel(s, root, "Card", {-450, 0}, {800, 640}, palette::white);
        // A child of the card, placed relative to it: (0, -160) inside a card at (-450, 0) is
        // (-450, -160) on the canvas, which is where the tests look for its ink.
        question = &kit::label(s, *card, "Question", "7 × 8 = ?", {0, -160}, {760, 180}, 110);
        star = &kit::picture(s, root, "Star", art::star, {300, -300}, {220, 220});
        heart = &kit::picture(s, root, "Heart", art::heart, {620, -300}, {220, 220});
        answer = &kit::button(
            s, root, "Answer1", "56", {450, 150}, {520, 200}, palette::orange,
            [this] { ++presses; }, 110);
        bar = &kit::bar(s, root, "Bar", {0, 440}, {1400, 70}, palette::sun);
        bar->set_value(0.5f);
    }
};

TEST(Renderer, DrawsPanelsLabelsArtworkButtonsAndBars) {
    engine::Engine engine;
    Demo demo;
    engine::Scene& scene = pictures::start(engine, [&](engine::Scene& s) { demo.build(s); });
    Canvas c(960, 540);
    c.draw(scene);
    c.save("demo");

    // The sky: the canvas gradient, top to bottom.
    EXPECT_TRUE(pictures::near(c.pixel(480, 0), palette::sky_top, 6));
    EXPECT_TRUE(pictures::near(c.pixel(480, 539), palette::sky_bottom, 6));
    // The card is white inside, and its question is written in dark ink.
    EXPECT_TRUE(pictures::whitish(c.pixel_at(-450, 150)));
    EXPECT_GT(c.count(-450, -160, 760, 180, pictures::inky), 800);
    // Stars are gold, hearts red: most of their box is painted.
    const int box = static_cast<int>(220 * c.unit() * 220 * c.unit());
    // The box is 110 x 110 = 12100 pixels here, so the star needs more than 2016 gold ones and the
    // heart more than 4033 red ones.
    EXPECT_GT(c.count(300, -300, 220, 220, pictures::gold), box / 6);
    EXPECT_GT(c.count(620, -300, 220, 220, pictures::heart_red), box / 3);
    // The answer button: a deep orange face with its white caption.
    auto orange = [](pictures::Rgba p) { return p.r > 170 && p.g > 60 && p.g < 110 && p.b < 50; };
    EXPECT_GT(c.count(450, 150, 520, 200, orange), 5000);
    EXPECT_GT(c.count(450, 150, 520, 200, pictures::whitish), 500);
    // Half the bar is filled with the sun's yellow; the other half is the pale back.
    EXPECT_TRUE(pictures::near(c.pixel_at(-400, 440), palette::sun, 30));
    // The bar runs from -700 to 700, so at value 0.5 the fill ends near 0, and the two points
    // looked at lie 400 units to either side of that.
    EXPECT_FALSE(pictures::near(c.pixel_at(400, 440), palette::sun, 30));
}

// At 1920 x 1080 one canvas unit is one pixel, so the panel's box starts at pixel (560, 240) and
// the positions below can be read straight off the layout.
TEST(Renderer, RoundedCornersAreSmoothAndTheRestOfTheCornerIsSky) {
    engine::Engine engine;
    engine::Scene& scene = pictures::start(engine, [](engine::Scene& s) {
        auto& root = kit::canvas(s, palette::sky_top, palette::sky_top);
        auto& p = kit::panel(s, root, "Panel", {0, 0}, {800, 600}, palette::berry, 120.0f);
        p.get<engine::Image>()->set_shadow(0.0f);
    });
    Canvas c(1920, 1080);
    c.draw(scene);
    // The very corner of the panel's box stays sky; the middle of the edge is the panel.
    EXPECT_TRUE(pictures::near(c.pixel(561, 241), palette::sky_top, 4));
    // One row inside the top edge, like the corner point before it, but at the middle column,
    // where the rounding has no effect.
    EXPECT_TRUE(pictures::near(c.pixel(960, 241), palette::berry, 4));
    // Along the rounded edge there are blended pixels, neither sky nor panel.
    int blended = 0;
    for (int i = 0; i < 120; ++i) {
        // This slanted line runs from (560, 280) to (679, 240) and so has to cross the corner's
        // arc. With a radius of 120 around (680, 360) it does so at i = 48: pixel (608, 264) is 72
        // across and 96 up from that centre, a distance of 120.
        pictures::Rgba p = c.pixel(560 + i, 240 + (120 - i) / 3);
        if (!pictures::near(p, palette::sky_top, 8) && !pictures::near(p, palette::berry, 8))
            ++blended;
    }
    EXPECT_GT(blended, 0);
}

// The first draw fills the renderer's caches. The counters only have to stand still after it, so
// the test compares against their values rather than fixed numbers.
TEST(Renderer, ASteadyFrameRendersNoTextAgain) {
    engine::Engine engine;
    Demo demo;
    engine::Scene& scene = pictures::start(engine, [&](engine::Scene& s) { demo.build(s); });
    Canvas c(960, 540);
    c.draw(scene);
    const long texts = c.renderer().text_renders();
    const long pictures_made = c.renderer().rasterisations();
    EXPECT_GT(texts, 0);
    c.draw(scene);
    c.draw(scene);
    EXPECT_EQ(c.renderer().text_renders(), texts);
    EXPECT_EQ(c.renderer().rasterisations(), pictures_made);

    // Colours are part of the texture: a new colour renders the text once, and going back
    // to a colour seen before renders nothing.
    const Color ink = demo.question->color();
    demo.question->set_color(palette::berry);
    c.draw(scene);
    // One more, not several: the other texts of the screen keep the textures they have.
    EXPECT_EQ(c.renderer().text_renders(), texts + 1);
    demo.question->set_color(ink);
    c.draw(scene);
    // The texture in the old colour went unused for the berry frame and must have survived it, or
    // this would count a further render.
    c.draw(scene);
    EXPECT_EQ(c.renderer().text_renders(), texts + 1);
    demo.question->set_text("6 × 9 = ?");
    c.draw(scene);
    // One render for the new colour and one for the new wording.
    EXPECT_EQ(c.renderer().text_renders(), texts + 2);
}

// Poses are laid over an object's own place and size. The cases look for the star's gold where the
// pose should put it, or where it should have gone from.
TEST(Renderer, AnimatorPosesMoveScaleTurnFadeAndHide) {
    struct Case {
        const char* name;
        engine::Pose pose;
        float look_x;  // where to look for the star's gold, canvas units from the centre
        bool gold_expected;
    };
    engine::Pose moved;
    // Twice the star's width, so the 300-unit box around 0 and the one around 600 share no pixel.
    // One pose serves both "moved away" and "moved here".
    moved.offset = {600.0f, 0.0f};
    engine::Pose faded;
    faded.alpha = 0.0f;
    engine::Pose hidden;
    hidden.visible = false;
    // Not among the cases: it is used after the loop, where the star is compared with its own full
    // size.
    engine::Pose shrunk;
    shrunk.scale = {0.3f, 0.3f};
    engine::Pose turned;
    turned.rotation = 36.0f;
    const Case cases[] = {
        {"still", {}, 0.0f, true},           {"moved away", moved, 0.0f, false},
        {"moved here", moved, 600.0f, true}, {"faded out", faded, 0.0f, false},
        {"hidden", hidden, 0.0f, false},     {"turned", turned, 0.0f, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // A new engine and scene for each case, so no pose carries over into the next.
        engine::Engine engine;
        engine::Object* star = nullptr;
        engine::Scene& scene = pictures::start(engine, [&](engine::Scene& s) {
            auto& root = kit::canvas(s);
            star = &kit::picture(s, root, "Star", art::star, {0, 0}, {300, 300});
        });
        star->pose() = k.pose;
        Canvas c(960, 540);
        c.draw(scene);
        int found = c.count(k.look_x, 0, 300, 300, pictures::gold);
        if (k.gold_expected) {
            // The box looked at is 150 x 150 = 22500 pixels, so this asks for roughly a tenth of
            // it in gold.
            EXPECT_GT(found, 2000);
        } else {
            EXPECT_EQ(found, 0);
        }
    }

    // A pose scale shrinks the drawing around its centre.
    engine::Engine engine;
    engine::Object* star = nullptr;
    engine::Scene& scene = pictures::start(engine, [&](engine::Scene& s) {
        auto& root = kit::canvas(s);
        star = &kit::picture(s, root, "Star", art::star, {0, 0}, {300, 300});
    });
    Canvas c(960, 540);
    c.draw(scene);
    const int full = c.count(0, 0, 300, 300, pictures::gold);
    star->pose() = shrunk;
    c.draw(scene);
    const int small = c.count(0, 0, 300, 300, pictures::gold);
    EXPECT_GT(small, 0);
    // A scale of 0.3 both ways leaves 0.3 x 0.3 = 0.09 of the area, well under a fifth.
    EXPECT_LT(small, full / 5);
    // The star is now about 90 units across. If the 100-unit box in the middle holds all its gold,
    // it shrank towards its centre and not towards a corner.
    EXPECT_EQ(c.count(0, 0, 300, 300, pictures::gold), c.count(0, 0, 100, 100, pictures::gold));
}

// The panels span -200 to 200 and -100 to 300, so x = 50 lies in both and shows which one was
// drawn last. Without layers that is the one created later.
TEST(Renderer, LayersAndOrderDecideWhatIsOnTop) {
    engine::Engine engine;
    engine::Object* below = nullptr;
    engine::Scene& scene = pictures::start(engine, [&](engine::Scene& s) {
        auto& root = kit::canvas(s);
        below = &kit::panel(s, root, "First", {0, 0}, {400, 400}, palette::red, 0.0f);
        kit::panel(s, root, "Second", {100, 0}, {400, 400}, palette::grass, 0.0f);
    });
    Canvas c(960, 540);
    c.draw(scene);
    EXPECT_TRUE(pictures::near(c.pixel_at(50, 0), palette::grass));
    // A higher layer outweighs the order of creation.
    below->set_layer(1);
    c.draw(scene);
    EXPECT_TRUE(pictures::near(c.pixel_at(50, 0), palette::red));
}

TEST(Renderer, ScrollViewsClipTheirContentAndFollowThePosition) {
    engine::Engine engine;
    engine::ScrollView* view = nullptr;
    engine::Scene& scene = pictures::start(engine, [&](engine::Scene& s) {
        auto& root = kit::canvas(s);
        auto& frame = kit::group(s, root, "View", {0, 0}, {600, 400});
        view = &frame.add<engine::ScrollView>();
        auto& content = kit::group(s, frame, "Content", {0, 0}, {600, 1200});
        view->content = &content;
        // Three bands of 400 units: red at the top, green, blue at the bottom.
        kit::panel(s, content, "Top", {0, -400}, {600, 400}, palette::red, 0.0f);
        kit::panel(s, content, "Middle", {0, 0}, {600, 400}, palette::grass, 0.0f);
        kit::panel(s, content, "Bottom", {0, 400}, {600, 400}, palette::sea, 0.0f);
    });
    Canvas c(960, 540);
    // The view starts at the top of its content: red fills it from -200 to 200 and green lies at
    // 200 to 600. The point (0, 300) would therefore be green if the content were not clipped.
    c.draw(scene);
    EXPECT_TRUE(pictures::near(c.pixel_at(0, 0), palette::red));
    // Nothing of the content shows outside the view.
    EXPECT_FALSE(pictures::near(c.pixel_at(0, 300), palette::grass));
    EXPECT_FALSE(pictures::near(c.pixel_at(0, 300), palette::red));
    // The content can travel 1200 - 400 = 800 units. Position 0 is its bottom, which brings the
    // blue band into the view, and 0.5 is halfway, with the green band centred in it.
    view->set_vertical_position(0.0f);
    c.draw(scene);
    EXPECT_TRUE(pictures::near(c.pixel_at(0, 0), palette::sea));
    view->set_vertical_position(0.5f);
    c.draw(scene);
    EXPECT_TRUE(pictures::near(c.pixel_at(0, 0), palette::grass));
}

// The button spans x from 190 to 710 and the cover from 550 to 850. The point at 700 is in both,
// while the one at 300 touches the button alone.
TEST(Renderer, HitTestsTheTopmostThingThePointerCanTouch) {
    engine::Engine engine;
    Demo demo;
    engine::Object* cover = nullptr;
    engine::Object* caption = nullptr;
    engine::Scene& scene = pictures::start(engine, [&](engine::Scene& s) {
        demo.build(s);
        // The canvas that build() made, found by its name, so that the additions share a parent
        // with the rest of the screen.
        auto& root = *s.find("Canvas");
        caption = &kit::group(s, root, "Caption", {0, -480}, {400, 80});
        caption->add<engine::Label>("just words");
        cover = &kit::panel(s, root, "Cover", {700, 150}, {300, 300}, palette::grape);
    });
    Canvas c(960, 540);
    c.draw(scene);
    auto hit = [&](float x, float y) {
        SDL_Point p = c.at(x, y);
        return c.renderer().hit(static_cast<float>(p.x), static_cast<float>(p.y));
    };
    EXPECT_EQ(hit(300, 150), demo.answer);  // the button (its caption lets the pointer through)
    EXPECT_EQ(hit(700, 150), cover);        // a panel drawn over the button takes the pointer
    EXPECT_EQ(hit(0, -480), nullptr);       // a label alone does not
    // Below the question's box, on the bare card: a panel takes the pointer even though it has
    // nothing to press.
    EXPECT_EQ(hit(-450, 200), demo.card);
    cover->set_active(false);
    // The hit test answers for what was last drawn, so the hidden cover has to be drawn away
    // before the button beneath can be found.
    c.draw(scene);
    EXPECT_EQ(hit(700, 150), demo.answer);
}

TEST(Renderer, PressedAndDisabledButtonsLookDifferent) {
    engine::Engine engine;
    Demo demo;
    engine::Scene& scene = pictures::start(engine, [&](engine::Scene& s) { demo.build(s); });
    Canvas c(960, 540);
    auto* button = demo.answer->get<engine::Button>();
    // A point on the button's face to the left of its caption, so that the white letters do not
    // enter the comparison.
    auto face = [&] { return c.pixel_at(250, 120); };
    c.draw(scene);
    pictures::Rgba normal = face();
    button->pressed_glow = 0.1f;
    c.draw(scene);
    pictures::Rgba pressed = face();
    // Cleared first, so that the next picture shows the disabled look by itself.
    button->pressed_glow = 0.0f;
    button->set_interactable(false);
    c.draw(scene);
    pictures::Rgba disabled = face();
    EXPECT_LT(pressed.r + pressed.g + pressed.b, normal.r + normal.g + normal.b);
    // Greyed out: the orange loses most of its colour.
    EXPECT_LT(disabled.r - disabled.b, (normal.r - normal.b) * 3 / 4);
}

TEST(Renderer, LongTextWrapsAndShrinksIntoItsBox) {
    engine::Engine engine;
    engine::Scene& scene = pictures::start(engine, [](engine::Scene& s) {
        // Both ends of the sky are white here, so any dark pixel must come from the text.
        auto& root = kit::canvas(s, palette::white, palette::white);
        kit::label(s, root, "Long", "Eine sehr lange Frage, die nicht auf eine Zeile passt", {0, 0},
                   {500, 300}, 80);
    });
    Canvas c(960, 540);
    c.draw(scene);
    // The area counted is 10 units larger than the label's box on each side, leaving room for
    // smoothed letter edges.
    const int inside = c.count(0, 0, 520, 320, pictures::inky);
    EXPECT_GT(inside, 1000);
    // Nothing is written outside the box.
    EXPECT_EQ(c.count(0, 0, 1920, 1080, pictures::inky), inside);
}

// An empty field shows its placeholder in grey. Typed text replaces it in ink, and the caret
// appears while the field is focused and the clock is in the visible part of the blink.
TEST(Renderer, InputFieldsShowTextPlaceholderAndCaret) {
    engine::Engine engine;
    engine::InputField* field = nullptr;
    engine::Scene& scene = pictures::start(engine, [&](engine::Scene& s) {
        auto& root = kit::canvas(s);
        auto& o = kit::group(s, root, "Name", {0, 0}, {800, 120});
        field = &o.add<engine::InputField>();
        field->placeholder = "Name";
    });
    Canvas c(960, 540);
    auto grey = [](pictures::Rgba p) { return p.r > 120 && p.r < 190 && std::abs(p.r - p.b) < 40; };
    auto caret = [](pictures::Rgba p) { return p.r > 240 && p.g > 110 && p.g < 170 && p.b < 80; };
    // The clock is set by hand so that the blink does not depend on when the test runs. At 0.1 the
    // caret would be visible, so its absence in the first picture is due to the missing focus.
    c.renderer().set_clock(0.1);
    c.draw(scene);
    EXPECT_GT(c.count(-300, 0, 300, 100, grey), 50);
    EXPECT_EQ(c.count(0, 0, 700, 80, caret), 0);
    field->type("Ada");
    field->focused = true;
    c.draw(scene);
    EXPECT_GT(c.count(-300, 0, 300, 100, pictures::inky), 100);
    EXPECT_GT(c.count(0, 0, 700, 80, caret), 10);
    c.renderer().set_clock(0.8);  // the caret blinks
    c.draw(scene);
    EXPECT_EQ(c.count(0, 0, 700, 80, caret), 0);
}

// Nothing is drawn in this test: the fingerprint is taken from the scene and the picture's size
// alone.
TEST(Renderer, FingerprintChangesExactlyWhenThePictureWould) {
    engine::Engine engine;
    Demo demo;
    engine::Scene& scene = pictures::start(engine, [&](engine::Scene& s) { demo.build(s); });
    Canvas c(960, 540);
    const auto first = c.renderer().fingerprint(scene, 960, 540);
    EXPECT_EQ(c.renderer().fingerprint(scene, 960, 540), first);
    // One pixel wider is another picture, even with the scene untouched.
    EXPECT_NE(c.renderer().fingerprint(scene, 961, 540), first);
    demo.question->set_text("1 + 1 = ?");
    const auto second = c.renderer().fingerprint(scene, 960, 540);
    EXPECT_NE(second, first);
    demo.star->pose().scale = {1.1f, 1.1f};
    EXPECT_NE(c.renderer().fingerprint(scene, 960, 540), second);
}

TEST(Renderer, DrawingOnlyTheChangesGivesTheSamePictureAsDrawingEverything) {
    engine::Engine engine;
    Demo demo;
    engine::Scene& scene = pictures::start(engine, [&](engine::Scene& s) { demo.build(s); });
    Canvas changes(960, 540);
    Canvas full(960, 540);
    auto same = [&] { return same_pixels(changes, full); };
    // Each step starts from the picture the one before it left on the changes canvas, so a patch
    // painted wrongly would also be seen by later steps.
    auto step = [&](const char* what) {
        SCOPED_TRACE(what);
        EXPECT_TRUE(changes.renderer().draw_changes(scene, 960, 540));
        // The areas it names are exactly what it drew again (the web page copies only them).
        long named = 0;
        for (const SDL_Rect& r : changes.renderer().last_redrawn_areas()) {
            named += static_cast<long>(r.w) * r.h;
        }
        EXPECT_EQ(named, changes.renderer().last_redrawn());
        full.draw(scene);
        // draw_changes() was called on the renderer directly and not through the Canvas, so its
        // drawing is flushed before the pixels are compared.
        changes.flush();
        EXPECT_TRUE(same());
    };
    step("first frame draws everything");
    // An empty canvas has nothing to keep, so the first frame counts all 518400 pixels.
    EXPECT_EQ(changes.renderer().last_redrawn(), 960L * 540L);

    // Nothing changed: nothing is drawn.
    EXPECT_FALSE(changes.renderer().draw_changes(scene, 960, 540));
    EXPECT_EQ(changes.renderer().last_redrawn(), 0);
    EXPECT_TRUE(changes.renderer().last_redrawn_areas().empty());

    demo.star->set_local_position({200, -250, 0});
    step("a picture moved");
    // The star's box is 110 x 110 pixels. Its old and new places together come to at most 24200,
    // far below the fifth of the picture allowed here, 103680.
    EXPECT_LT(changes.renderer().last_redrawn(), 960L * 540L / 5);
    demo.question->set_text("9 × 9 = ?");
    step("a label changed");
    demo.heart->set_active(false);
    step("a picture went away");
    demo.heart->set_active(true);
    // Posed in the same step in which it returns, so the area drawn has to fit the turned and
    // larger shape, not the heart's plain box.
    demo.heart->pose().scale = {1.2f, 1.2f};
    demo.heart->pose().rotation = 20.0f;
    step("a picture came back turned and larger");
    demo.answer->pose().alpha = 0.5f;
    step("a button fades");
    // The button is still half faded from the step before, so both effects have to combine as they
    // do in a full draw.
    demo.answer->get<engine::Button>()->pressed_glow = 0.1f;
    step("the button is pressed");
    demo.bar->set_value(0.8f);
    step("the bar fills");
    // A new layer has to count as a change although the card keeps its place, size and colour.
    demo.card->set_layer(2);
    step("the card moved to the front");
}

TEST(Renderer, AStillObjectKeepsItsMarkUntilSomethingItIsDrawnFromChanges) {
    // Changes that reach an object's pixels without touching the object itself: its parent's
    // pose, the caret's clock, the pointer holding it, a placeholder, the order before it.
    engine::Engine engine;
    Demo demo;
    engine::InputField* field = nullptr;
    engine::Scene& scene = pictures::start(engine, [&](engine::Scene& s) {
        demo.build(s);
        // Made a child of the card, so that moving the card's pose has to move the field without
        // the field itself being touched.
        auto& o = kit::group(s, *demo.card, "Name", {0, 150}, {600, 120});
        field = &o.add<engine::InputField>();
        field->placeholder = "Name";
        field->focused = true;
    });
    Canvas changes(960, 540);
    Canvas full(960, 540);
    changes.renderer().set_clock(0.1);
    // Clock and held object belong to a renderer, not to the scene. Both renderers are given the
    // same ones throughout, or the pictures would differ for that reason alone.
    full.renderer().set_clock(0.1);
    // Draws the whole picture once, so that the steady draws in the loop can be expected to find
    // nothing to do.
    changes.renderer().draw_changes(scene, 960, 540);
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The changes add up: the card stays moved and the caret stays off for the cases after them.
    const Case cases[] = {
        {"the card slides, its question and field with it",
         [&] {
             demo.card->pose().offset = {40.0f, 0.0f};
         }},
        {"the caret blinks off",
         [&] {
             changes.renderer().set_clock(0.8);
             full.renderer().set_clock(0.8);
         }},
        {"the pointer holds the answer",
         [&] {
             changes.renderer().set_held(demo.answer);
             full.renderer().set_held(demo.answer);
         }},
        {"the placeholder changes", [&] { field->placeholder = "Your name"; }},
        {"the star goes behind the card", [&] { demo.star->set_layer(-1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A few steady surveys first, so that every object has a mark to keep.
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(changes.renderer().draw_changes(scene, 960, 540));
        c.change();
        // An object judged by an outdated mark would be passed over here, either reported as no
        // change or left with its old pixels in the comparison below.
        EXPECT_TRUE(changes.renderer().draw_changes(scene, 960, 540));
        full.draw(scene);
        changes.flush();
        EXPECT_TRUE(same_pixels(changes, full));
    }
}

TEST(Renderer, AChangeTooSmallToMoveAPixelDrawsNothingAgain) {
    // 1000 x 600 pixels: about half a pixel a canvas unit, and no edge of the bar or the
    // heart near half a pixel, where the smallest step could round either way.
    engine::Engine engine;
    Demo demo;
    engine::Scene& scene = pictures::start(engine, [&](engine::Scene& s) { demo.build(s); });
    Canvas changes(1000, 600);
    Canvas full(1000, 600);
    // The cases that expect no drawing mean something only if a complete picture is already there.
    ASSERT_TRUE(changes.renderer().draw_changes(scene, 1000, 600));

    struct Case {
        const char* what;
        std::function<void()> change;
        bool redrawn;
    };
    // At 1000 pixels for 1920 units a unit is 0.52 pixels and the bar is about 729 long. A step of
    // 0.0001 moves the end of its fill by 0.07 pixels, and 0.005 moves it by 3.6.
    const Case cases[] = {
        {"the bar fills by a tenth of a pixel", [&] { demo.bar->set_value(0.5001f); }, false},
        {"the heart swells by a tenth of a pixel",
         [&] {
             // The heart is about 115 pixels wide, so this adds 0.11 pixels, and the later scale
             // of 1.02 adds 2.3.
             demo.heart->pose().scale = {1.001f, 1.001f};
         },
         false},
        {"the star slides by a tenth of a pixel",
         [&] {
             demo.star->pose().offset = {0.2f, 0.0f};
         },
         false},
        {"the bar fills by three pixels", [&] { demo.bar->set_value(0.505f); }, true},
        {"the heart swells by two pixels",
         [&] {
             demo.heart->pose().scale = {1.02f, 1.02f};
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_EQ(changes.renderer().draw_changes(scene, 1000, 600), c.redrawn);
        // The count must agree with the return value: no pixels when nothing was drawn, some when
        // it was.
        EXPECT_EQ(changes.renderer().last_redrawn() > 0, c.redrawn);
    }
    // However small the steps were, the picture is the one drawn from scratch.
    full.draw(scene);
    changes.flush();
    // The star's tiny offset is still in the scene and was never drawn by itself, yet the full
    // drawing must come out the same.
    EXPECT_TRUE(same_pixels(changes, full));
}

TEST(Renderer, ASwellingPictureRepaintsOnceAPixelOfItsLongerSide) {
    engine::Engine engine;
    engine::Object* cloud = nullptr;
    engine::Scene& scene = pictures::start(engine, [&](engine::Scene& s) {
        cloud = &kit::picture(s, kit::canvas(s), "Cloud", art::cloud, {0, 0}, {300, 140});
    });
    Canvas c(1000, 600);  // the cloud is about 156 x 73 pixels
    ASSERT_TRUE(c.renderer().draw_changes(scene, 1000, 600));
    int repaints = 0;
    for (int i = 1; i <= 200; ++i) {
        // Runs from 1.0005 to 1.1 in 200 steps. Each adds about 0.08 pixels to the longer side, so
        // most steps must not lead to a repaint.
        const float k = 1.0f + 0.1f * static_cast<float>(i) / 200.0f;
        cloud->pose().scale = {k, k};
        repaints += c.renderer().draw_changes(scene, 1000, 600) ? 1 : 0;
    }
    // Its longer side grows by about 15.6 pixels; sides stepping on their own would repaint
    // about 23 times.
    EXPECT_GE(repaints, 15);
    // The range leaves room for where the rounding falls. Fewer repaints would mean that the
    // growth jumps by more than a pixel, more that the sides step separately.
    EXPECT_LE(repaints, 17);
}

TEST(Renderer, AnOpaqueGradientBackdropIsShadedWithoutAPicture) {
    // The channels run different ways, red from 110 down to 0 and green from 60 up to 106, so
    // swapped ends or mixed-up channels would show.
    const Color top = Color::rgb(110, 60, 200), bottom = Color::rgb(0, 106, 176);
    engine::Engine engine;
    engine::Scene& scene = pictures::start(engine, [&](engine::Scene& s) {
        auto& root = kit::canvas(s);
        auto& backdrop = kit::panel(s, root, "Backdrop", {0, 0}, {1920, 1080}, top, 0.0f);
        backdrop.get<engine::Image>()->set_gradient(top, bottom);
    });
    Canvas c(480, 270);
    c.draw(scene);
    // The count covers the whole frame, so nothing else in it may need a picture made either.
    EXPECT_EQ(c.renderer().rasterisations(), 0);
    const pictures::Rgba first = c.pixel(240, 0), last = c.pixel(240, 269), mid = c.pixel(240, 135);
    EXPECT_EQ(first.r, 110);
    EXPECT_EQ(first.b, 200);
    EXPECT_NEAR(last.g, 106, 1);
    EXPECT_NEAR(last.b, 176, 1);
    // Row 135 of 270 is halfway down, where red has fallen from 110 to 55.
    EXPECT_NEAR(mid.r, 55, 2);
    // Rows, not a tinted corner: the edges shade like the middle.
    EXPECT_EQ(c.pixel(0, 135).r, mid.r);
    EXPECT_EQ(c.pixel(479, 135).r, mid.r);
}

TEST(Artwork, EverySpriteOfTheGameIsDrawn) {
    const char* names[] = {art::star,       art::star_empty, art::heart,    art::lock,
                           art::mark_right, art::mark_wrong, art::praise,   art::countdown,
                           art::plus,       art::button,     art::trophy,   art::cloud,
                           art::back_arrow, art::gear,       art::calendar, art::globe,
                           art::info,       art::medal};
    const auto& known = desktop::artwork::sprite_names();
    // One sheet with every picture in a grid of six by three.
    auto cell = [](int i) {
        // Column and row come from the remainder and the whole part of i / 6: i = 7 is column 1,
        // row 1, at (-480, 0). Cells are at least 320 units apart and pictures 280 wide, so none
        // reaches into its neighbour's box.
        return engine::Vec2{-800.0f + 320.0f * (i % 6), -330.0f + 330.0f * (i / 6)};
    };
    engine::Engine engine;
    engine::Scene& scene = pictures::start(engine, [&](engine::Scene& s) {
        auto& root = kit::canvas(s, palette::sky_top, palette::sky_top);
        int i = 0;
        for (const char* name : names) {
            // Made a std::string so that the letters are compared. Two plain char pointers would
            // compare their addresses.
            Color tint = name == std::string(art::button) ? palette::orange : palette::white;
            kit::picture(s, root, name, name, cell(i++), {280, 280}, tint);
        }
    });
    Canvas c(1920, 1080);
    c.draw(scene);
    c.save("artwork");
    // Counts through the names again in the same order, so that each one is looked for in the cell
    // it was placed in.
    int i = 0;
    for (const char* name : names) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(std::find(known.begin(), known.end(), name) != known.end());
        engine::Vec2 at = cell(i++);
        const int painted = c.count(at.x, at.y, 280, 280, [](pictures::Rgba p) {
            return !pictures::near(p, palette::sky_top, 10);
        });
        // A box is 280 x 280 = 78400 pixels at this size, and at least a tenth must differ from
        // the plain sky. A sprite that was not drawn would leave none.
        EXPECT_GT(painted, 280 * 280 / 10);
    }
}

}  // namespace
