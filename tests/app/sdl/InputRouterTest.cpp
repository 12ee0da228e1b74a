#include "app/sdl/InputRouter.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "scenes/Kit.h"
#include "tests/app/desktop/Pictures.h"

namespace {

namespace palette = kit::palette;

// Four buttons, a volume slider, a name field and a scrolling list with a button.
class InputRouterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scene = &pictures::start(engine, [this](engine::Scene& s) {
            auto& root = kit::canvas(s);
            for (int i = 0; i < 4; ++i) {
                answers[i] = &kit::button(s, root, "Answer" + std::to_string(i + 1),
                                          std::to_string(i), {-600.0f + 400.0f * i, 300.0f},
                                          {300, 150}, palette::orange, [this, i] { ++presses[i]; });
            }
            auto& bar = kit::group(s, root, "Volume", {-400, -350}, {800, 60});
            volume = &bar.add<engine::Slider>();
            volume->interactive = true;
            auto& name = kit::group(s, root, "Name", {-400, -150}, {800, 120});
            field = &name.add<engine::InputField>();
            auto& frame = kit::group(s, root, "List", {600, -250}, {400, 400});
            list = &frame.add<engine::ScrollView>();
            auto& content = kit::group(s, frame, "Content", {0, 0}, {400, 1200});
            list->content = &content;
            listed = &kit::button(s, content, "Level1", "1", {0, -500}, {300, 150}, palette::grass,
                                  [this] { ++level_presses; });
        });
        c.draw(*scene);
        router = std::make_unique<desktop::InputRouter>(engine, c.renderer());
    }

    SDL_FPoint at(float x, float y) {
        SDL_Point p = c.at(x, y);
        return SDL_FPoint{static_cast<float>(p.x), static_cast<float>(p.y)};
    }
    void click(float x, float y) {
        SDL_FPoint p = at(x, y);
        router->pointer_down(p.x, p.y);
        router->pointer_up(p.x, p.y);
    }

    engine::Engine engine;
    engine::Scene* scene = nullptr;
    pictures::Canvas c{960, 540};
    std::unique_ptr<desktop::InputRouter> router;
    engine::Object* answers[4] = {};
    int presses[4] = {};
    engine::Slider* volume = nullptr;
    engine::InputField* field = nullptr;
    engine::ScrollView* list = nullptr;
    engine::Object* listed = nullptr;
    int level_presses = 0;
};

TEST_F(InputRouterTest, AClickPressesTheButtonAtTheStartOfTheNextFrame) {
    click(-600, 300);
    EXPECT_EQ(presses[0], 0);  // queued, not run inside the event
    engine.frame(1.0f / 60.0f);
    EXPECT_EQ(presses[0], 1);
    EXPECT_EQ(presses[1] + presses[2] + presses[3], 0);
}

TEST_F(InputRouterTest, AButtonIsHeldWhileDownAndOnlyAReleaseOverItPresses) {
    SDL_FPoint p = at(-200, 300);
    router->pointer_down(p.x, p.y);
    EXPECT_EQ(router->held(), answers[1]);
    SDL_FPoint away = at(0, 0);
    router->pointer_move(away.x, away.y);
    router->pointer_up(away.x, away.y);
    EXPECT_EQ(router->held(), nullptr);
    engine.frame(1.0f / 60.0f);
    EXPECT_EQ(presses[1], 0);

    // A button that is not interactable takes no press.
    answers[2]->get<engine::Button>()->set_interactable(false);
    click(200, 300);
    engine.frame(1.0f / 60.0f);
    EXPECT_EQ(presses[2], 0);
}

// A button with a long-press handler takes a press held half a second as a long press (an
// answer read aloud instead of given); a shorter one, or a button without one, is pressed.
TEST_F(InputRouterTest, AButtonHeldLongIsLongPressedWhenItHasAHandlerForIt) {
    std::uint64_t now = 1000;
    router->clock_ms = [&now] { return now; };
    int holds = 0;
    answers[0]->get<engine::Button>()->on_hold([&holds] { ++holds; });
    struct Case {
        float x;
        std::uint64_t held_ms;
        int presses0, holds, presses1;
    };
    for (const Case c : {Case{-600, 499, 1, 0, 0}, Case{-600, 500, 1, 1, 0},
                         Case{-600, 3000, 1, 2, 0}, Case{-200, 800, 1, 2, 1}}) {
        SCOPED_TRACE(c.held_ms);
        SDL_FPoint p = at(c.x, 300);
        router->pointer_down(p.x, p.y);
        now += c.held_ms;
        router->pointer_up(p.x, p.y);
        engine.frame(1.0f / 60.0f);
        EXPECT_EQ(presses[0], c.presses0);
        EXPECT_EQ(holds, c.holds);
        EXPECT_EQ(presses[1], c.presses1);
    }
    // Let go beside the button, it is neither.
    SDL_FPoint p = at(-600, 300), away = at(0, 0);
    router->pointer_down(p.x, p.y);
    now += 900;
    router->pointer_up(away.x, away.y);
    engine.frame(1.0f / 60.0f);
    EXPECT_EQ(holds, 2);
    EXPECT_EQ(presses[0], 1);
}

TEST_F(InputRouterTest, KeysOneToFourReachTheGameAsKeysNotAsPresses) {
    // What a digit means is the game's business (the run's answer keys), as for the console.
    router->key_down(SDLK_3, false);
    router->key_down(SDLK_KP_1, false);
    router->key_down(SDLK_4, true);  // held keys repeat: not another key press
    engine.frame(1.0f / 60.0f);
    EXPECT_TRUE(engine.input().key_down(engine::Key::Digit3));
    EXPECT_TRUE(engine.input().key_down(engine::Key::Digit1));
    EXPECT_FALSE(engine.input().key_down(engine::Key::Digit4));
    EXPECT_EQ(presses[0] + presses[1] + presses[2] + presses[3], 0);
}

TEST_F(InputRouterTest, EscapeReachesTheGameAndTheScreenshotKeyOnlyForDevelopers) {
    router->key_down(SDLK_ESCAPE, false);
    router->key_down(SDLK_a, false);
    EXPECT_FALSE(engine.input().key_down(engine::Key::Escape));
    engine.frame(1.0f / 60.0f);
    EXPECT_TRUE(engine.input().key_down(engine::Key::Escape));
    EXPECT_FALSE(engine.input().key_down(engine::Key::A));

    engine.settings().developer = true;
    router->key_down(SDLK_a, false);
    engine.frame(1.0f / 60.0f);
    EXPECT_TRUE(engine.input().key_down(engine::Key::A));
    engine.frame(1.0f / 60.0f);
    EXPECT_FALSE(engine.input().key_down(engine::Key::A));
}

TEST_F(InputRouterTest, AFieldTheGameFocusesTakesTypingBeforeAnyClick) {
    engine.settings().developer = true;
    field->focused = true;
    router->key_down(SDLK_a, false);  // typing "Ana" writes no screenshots
    router->text("Ana");
    engine.frame(1.0f / 60.0f);
    EXPECT_EQ(router->focused(), field);
    EXPECT_EQ(field->text(), "Ana");
    EXPECT_FALSE(engine.input().key_down(engine::Key::A));

    // Hidden, it gives the keyboard back.
    field->object().set_active(false);
    router->key_down(SDLK_a, false);
    router->text("x");
    engine.frame(1.0f / 60.0f);
    EXPECT_EQ(router->focused(), nullptr);
    EXPECT_EQ(field->text(), "Ana");
    EXPECT_TRUE(engine.input().key_down(engine::Key::A));
}

TEST_F(InputRouterTest, AClickedFieldTakesTypingAndBackspaceUntilFocusMovesAway) {
    click(-400, -150);
    ASSERT_EQ(router->focused(), field);
    EXPECT_TRUE(field->focused);
    router->text("Zoë");
    router->key_down(SDLK_a, false);  // a letter is text here, not the screenshot key
    router->text("a");
    router->key_down(SDLK_BACKSPACE, false);
    router->key_down(SDLK_1, false);  // digits are typed, not answers
    router->text("1");
    engine.frame(1.0f / 60.0f);
    EXPECT_EQ(field->text(), "Zoë1");
    EXPECT_FALSE(engine.input().key_down(engine::Key::A));
    EXPECT_EQ(presses[0], 0);

    click(0, 0);  // the sky
    EXPECT_EQ(router->focused(), nullptr);
    EXPECT_FALSE(field->focused);
    router->text("x");
    engine.frame(1.0f / 60.0f);
    EXPECT_EQ(field->text(), "Zoë1");
}

// Tab in a field goes to the screen's focus ring, which moves the keyboard on to the next
// control; typing then no longer lands in the field.
TEST_F(InputRouterTest, TabInAFieldMovesTheFocusOnToTheNextControl) {
    click(-400, -150);
    ASSERT_EQ(router->focused(), field);
    router->text("Li");
    router->key_down(SDLK_TAB, false);
    engine.frame(1.0f / 60.0f);
    EXPECT_FALSE(field->focused);
    EXPECT_TRUE(listed->get<engine::Button>()->focused);
    router->text("x");
    engine.frame(1.0f / 60.0f);
    EXPECT_EQ(router->focused(), nullptr);
    EXPECT_EQ(field->text(), "Li");
}

TEST_F(InputRouterTest, InteractiveSlidersFollowThePointer) {
    SDL_FPoint p = at(-400, -350);  // the middle of the bar
    router->pointer_down(p.x, p.y);
    engine.frame(1.0f / 60.0f);
    EXPECT_NEAR(volume->value(), 0.5f, 0.02f);
    SDL_FPoint right = at(100, -350);  // past the right end
    router->pointer_move(right.x, right.y);
    router->pointer_up(right.x, right.y);
    engine.frame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(volume->value(), 1.0f);
}

TEST_F(InputRouterTest, DraggingInAScrollViewScrollsInsteadOfPressing) {
    SDL_FPoint p = at(600, -400);  // the listed button, at the top of the view
    router->pointer_down(p.x, p.y);
    EXPECT_EQ(router->held(), listed);
    SDL_FPoint up = at(600, -250);
    router->pointer_move(up.x, up.y - 100.0f);
    EXPECT_EQ(router->held(), nullptr);
    router->pointer_up(up.x, up.y - 100.0f);
    engine.frame(1.0f / 60.0f);
    EXPECT_EQ(level_presses, 0);
    EXPECT_LT(list->vertical_position(), 1.0f);

    // The wheel scrolls back to the top.
    SDL_FPoint inside = at(600, -250);
    router->wheel(inside.x, inside.y, 20.0f);
    engine.frame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(list->vertical_position(), 1.0f);
}

TEST_F(InputRouterTest, InputQueuedBeforeASceneEndsIsDroppedWithIt) {
    click(-600, 300);
    router->scene_started();  // as when the scene manager starts another scene
    engine.frame(1.0f / 60.0f);
    EXPECT_EQ(presses[0], 0);
}

}  // namespace
