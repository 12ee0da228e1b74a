// The first-run panel drawn as a new player sees it: a white card over the dimmed menu with
// the name field, the big age number and slider, and the green done button.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "scenes/Catalogue.h"
#include "tests/app/desktop/Pictures.h"
#include "tests/support/Look.h"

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

// The name field as a child types: Latin from the left with the caret after the last letter,
// Arabic and Hebrew from the right with the caret after the last letter too, which is its
// left end; the cursor moved to the start puts the caret at the right end.
TEST(OnboardingPictures, TheNameFieldStartsEachNameOnItsOwnSideAndTheCaretFollowsTheCursor) {
    struct Case {
        const char* what;
        std::string name;
        bool rtl;
        bool ends_inside;  // the last character is a left-to-right one inside right-to-left text
    };
    const Case cases[] = {
        {"Latin", "Zoe\xcc\x88 Mia", false, false},
        {"Arabic", "\xd8\xb3\xd8\xa7\xd8\xb1\xd8\xa9", true, false},
        // The 7 stands left of the name; the caret after it is on its right, before the space.
        {"Arabic and a digit", "\xd8\xb3\xd8\xa7\xd8\xb1\xd8\xa9 7", true, true},
        {"Hebrew", "\xd7\x93\xd7\xa0\xd7\x94", true, false},
    };
    for (int sprache : {1, 5}) {
        engine::Engine engine;
        engine.log().set_echo(false);
        engine.prefs().set_int("anfang", 2);
        engine.prefs().set_int("sprache", sprache);
        scenes::register_all(engine.scenes());
        ASSERT_TRUE(engine.scenes().load_now(scenes::kMainMenu));
        engine::Object* field_object =
            engine.scenes().active()->find("Canvas/Onboarding/Card/NameInput");
        ASSERT_NE(field_object, nullptr);
        ASSERT_TRUE(look::has_input(*field_object));
        ASSERT_TRUE(look::input_focused(*field_object));
        pictures::Canvas c(1600, 900);
        c.renderer().set_clock(0.1);  // the caret's visible half of the second
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(k.what) + (sprache == 1 ? " in German" : " in Russian"));
            ASSERT_TRUE(look::set_input_text(*field_object, k.name));
            for (bool at_start : {false, true}) {
                if (at_start) {
                    ASSERT_TRUE(look::cursor_to(*field_object, false));
                }
                engine.frame(1.0f / 60.0f);
                c.draw(*engine.scenes().active());
                SDL_FRect box;
                ASSERT_TRUE(c.renderer().drawn_rect(field_object, box));
                const int x0 = static_cast<int>(box.x + box.h * 0.2f);
                const int x1 = static_cast<int>(box.x + box.w - box.h * 0.2f);
                int ink_left = x1, ink_right = x0, caret_sum = 0, caret_n = 0;
                for (int y = static_cast<int>(box.y + box.h * 0.2f); y < box.y + box.h * 0.8f;
                     ++y) {
                    for (int x = x0; x < x1; ++x) {
                        const pictures::Rgba p = c.pixel(x, y);
                        if (pictures::inky(p)) {
                            ink_left = std::min(ink_left, x);
                            ink_right = std::max(ink_right, x);
                        } else if (p.r > 240 && p.g > 115 && p.g < 160 && p.b < 80) {
                            caret_sum += x;
                            ++caret_n;
                        }
                    }
                }
                ASSERT_GT(caret_n, 0) << "no caret";
                ASSERT_LT(ink_left, ink_right) << "no name";
                const int caret = caret_sum / caret_n;
                const int middle = static_cast<int>(box.x + box.w / 2);
                // The name stands at the side its first letter goes.
                if (k.rtl) {
                    EXPECT_GT(ink_right, x1 - box.h * 0.3f);
                    EXPECT_GT(ink_left, middle);
                } else {
                    EXPECT_LT(ink_left, x0 + box.h * 0.3f);
                    EXPECT_LT(ink_right, middle);
                }
                // After the last letter (at its reading end), or before the first.
                const bool caret_right = k.rtl == at_start;
                if (k.ends_inside && !at_start) {
                    EXPECT_GT(caret, ink_left + 3);
                    EXPECT_LT(caret, ink_left + (ink_right - ink_left) / 3);
                } else if (caret_right) {
                    EXPECT_GE(caret, ink_right - 3);
                } else {
                    EXPECT_LE(caret, ink_left + 3);
                }
            }
        }
        if (sprache == 5) c.save("onboarding-arabic-name");
    }
}

}  // namespace
