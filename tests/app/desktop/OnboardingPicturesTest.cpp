// The first-run panel drawn as a new player sees it: a white card over the dimmed menu with
// the name field, the big age number and slider, and the green done button.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "scenes/Catalogue.h"
#include "tests/app/desktop/Pictures.h"

namespace {

TEST(OnboardingPictures, FirstStartShowsTheNameAndAgeCardOverTheDimmedMenu) {
    engine::Engine engine;
    engine.log().set_echo(false);
    scenes::register_all(engine.scenes());
    ASSERT_TRUE(engine.scenes().load_now(scenes::kMainMenu));
    engine.frame(1.0f / 60.0f);
    pictures::Canvas c(1600, 900);
    c.draw(*engine.scenes().active());
    c.save("onboarding");

    auto drawn = [&](const std::string& path, SDL_FRect& r) {
        engine::Object* o = engine.scenes().active()->find(path);
        return o != nullptr && c.renderer().drawn_rect(o, r);
    };
    auto share = [&](const SDL_FRect& r, bool (*pred)(pictures::Rgba)) {
        int n = 0, all = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y) {
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x) {
                ++all;
                if (pred(c.pixel(x, y))) ++n;
            }
        }
        return all == 0 ? 0.0f : static_cast<float>(n) / static_cast<float>(all);
    };
    SDL_FRect card, done, badge, play;
    ASSERT_TRUE(drawn("Canvas/Onboarding/Card", card));
    ASSERT_TRUE(drawn("Canvas/Onboarding/Card/Fertig", done));
    ASSERT_TRUE(drawn("Canvas/Onboarding/Card/AgeRow/Badge", badge));
    ASSERT_TRUE(drawn("Canvas/Menu/Start", play));
    // A big card in the middle of the screen.
    EXPECT_GT(card.w, 1600 * 0.5f);
    EXPECT_GT(card.h, 900 * 0.75f);
    EXPECT_GT(share(card, pictures::whitish), 0.5f);
    EXPECT_GT(share(badge, pictures::gold), 0.4f);
    auto green = [](pictures::Rgba p) { return p.g > 95 && p.g > p.r + 40 && p.g > p.b + 30; };
    EXPECT_GT(share(done, green), 0.4f);
    // The menu's play button still shows beside the card, but dimmed: no bright green left.
    auto bright_green = [](pictures::Rgba p) { return p.g > 170 && p.g > p.r + 60; };
    SDL_FRect right_edge{card.x + card.w + 4, play.y, play.x + play.w - card.x - card.w - 8,
                         play.h};
    ASSERT_GT(right_edge.w, 10.0f);
    EXPECT_LT(share(right_edge, bright_green), 0.05f);
    auto dim_green = [](pictures::Rgba p) { return p.g < 140 && p.g > p.r + 25; };
    EXPECT_GT(share(right_edge, dim_green), 0.3f);
}

}  // namespace
