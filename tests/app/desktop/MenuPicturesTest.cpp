// The menu screens drawn as a player sees them: the main menu's profile card, the mode
// selection and both level maps. The pictures are saved for people to look at; the checks
// make a broken layout or renderer fail.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Device.h"
#include "engine/prefs/PreferenceStore.h"
#include "scenes/Catalogue.h"
#include "tests/app/desktop/Pictures.h"

namespace {

class MenuPictures : public ::testing::Test {
  protected:
    MenuPictures() {
        engine.log().set_echo(false);
        scenes::register_all(engine.scenes());
        auto& p = engine.prefs();
        p.set_int("anfang", 2);
        p.set_int("anfang3", 2);
        p.set_int("sprache", 2);
        p.set_int("spalter", 11);
    }
    engine::Scene& scene() { return *engine.scenes().active(); }
    engine::Object& object(const std::string& path) {
        engine::Object* o = scene().find(path);
        if (o == nullptr) throw std::runtime_error("no object " + path);
        return *o;
    }
    // Where an object lies in the picture, from its placement on a 1920 x 1080 canvas (the
    // phone screens' canvas).
    SDL_FRect placed(pictures::Canvas& c, const std::string& path) {
        engine::Object& o = object(path);
        const engine::Vec3 p = o.position();
        const engine::Vec3 s = o.world_scale();
        const float w = o.size().x * s.x * c.unit();
        const float h = o.size().y * s.y * c.unit();
        const SDL_Point centre = c.at(p.x, p.y);
        return SDL_FRect{centre.x - w / 2, centre.y - h / 2, w, h};
    }
    // Share of the pixels inside the rectangle of the object at path for which pred holds;
    // -1 when the object is not active.
    float share(pictures::Canvas& c, const std::string& path,
                const std::function<bool(pictures::Rgba)>& pred) {
        if (!object(path).active_in_hierarchy()) return -1.0f;
        // Pictures and buttons know where they were drawn; labels and bars are placed.
        SDL_FRect r;
        if (!c.renderer().drawn_rect(&object(path), r)) r = placed(c, path);
        int n = 0, all = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y) {
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x) {
                ++all;
                if (pred(c.pixel(x, y))) ++n;
            }
        }
        return all == 0 ? 0.0f : static_cast<float>(n) / static_cast<float>(all);
    }
    static bool green(pictures::Rgba p) { return p.g > 95 && p.g > p.r + 40 && p.g > p.b + 30; }
    static bool grey(pictures::Rgba p) {
        return std::abs(p.r - p.g) < 25 && std::abs(p.g - p.b) < 35 && p.r > 90 && p.r < 190;
    }

    engine::Engine engine;
};

TEST_F(MenuPictures, MainMenuShowsTheProfileWithAHalfFullBar) {
    engine.prefs().set_int("level0", 12);
    engine.prefs().set_int("xp0", 500);
    engine.prefs().set_int("max", 1000);
    ASSERT_TRUE(engine.scenes().load_now(scenes::kMainMenu));
    engine.frame(1.0f / 60.0f);
    pictures::Canvas c(1600, 900);
    c.draw(scene());
    c.save("main_menu");

    const SDL_FRect bar = placed(c, "Canvas/Profile/Bar");
    // Gold fills the left part of the bar, not the right end.
    const float row = bar.y + bar.h * 0.75f;
    int gold_left = 0, gold_right = 0;
    for (int x = static_cast<int>(bar.x); x < static_cast<int>(bar.x + bar.w); ++x) {
        const bool left = x < bar.x + bar.w * 0.4f;
        const bool right = x > bar.x + bar.w * 0.6f;
        if (pictures::gold(c.pixel(x, static_cast<int>(row)))) {
            gold_left += left;
            gold_right += right;
        }
    }
    EXPECT_GT(gold_left, static_cast<int>(bar.w * 0.2f));
    EXPECT_EQ(gold_right, 0);
    EXPECT_GT(share(c, "Canvas/Profile/Level", pictures::inky), 0.02f);  // "Level 12"
    EXPECT_GT(share(c, "Canvas/Menu/Start", green), 0.5f);
    SDL_FRect dialog;
    EXPECT_FALSE(c.renderer().drawn_rect(&object("Canvas/Sure"), dialog));  // no dialog open
}

TEST_F(MenuPictures, ModeSelectionShowsSevenColouredTilesWithStarTotals) {
    engine.prefs().set_int("sterneadd", 17);
    ASSERT_TRUE(engine.scenes().load_now(scenes::kModeSelection));
    engine.frame(1.0f / 60.0f);
    pictures::Canvas c(1600, 900);
    c.draw(scene());
    c.save("mode_selection");

    for (const char* mode :
         {"Multiplication", "Addition", "Subtraction", "Division", "Squares", "Roots", "Mixed"}) {
        const std::string tile = std::string("Canvas/Modes/") + mode;
        EXPECT_LT(share(c, tile, pictures::whitish), 0.35f) << mode << " is a coloured tile";
        EXPECT_GT(share(c, tile + "/Stars/Star", pictures::gold), 0.15f) << mode;
        EXPECT_GT(share(c, tile + "/Stars/Total", pictures::inky), 0.01f) << mode;
    }
    EXPECT_GT(share(c, "Canvas/Modes/Addition", green), 0.4f);
}

TEST_F(MenuPictures, PhoneMapShowsOpenLevelsWithStarsAndLockedOnesGrey) {
    auto& p = engine.prefs();
    p.set_int("modus", 2);
    p.set_int("einfachadd", 1);
    p.set_int("1add", 1);
    p.set_int("-999add", 3);
    ASSERT_TRUE(engine.scenes().load_now(scenes::kLevelMapPhone));
    engine.frame(1.0f / 60.0f);
    pictures::Canvas c(1600, 900);
    c.draw(scene());
    c.save("level_map_phone");

    const std::string levels = "Canvas/Tiers/Easy/Levels/";
    EXPECT_GT(share(c, levels + "1/Voll3", pictures::gold), 0.1f);   // three stars won
    EXPECT_EQ(share(c, levels + "2/Voll1", pictures::gold), -1.0f);  // not drawn: none won
    EXPECT_LT(share(c, levels + "2", pictures::gold), 0.01f);
    EXPECT_GT(share(c, levels + "4", green), 0.4f);  // opened by the one win
    EXPECT_LT(share(c, levels + "5", green), 0.05f);
    EXPECT_GT(share(c, levels + "5", grey), 0.4f);
    EXPECT_GT(share(c, levels + "5/Lock/Padlock", pictures::gold), 0.1f);
    // The other tiers are out of the picture.
    EXPECT_GE(placed(c, "Canvas/Tiers/Middle/Levels/1").x, static_cast<float>(c.width()));
}

TEST_F(MenuPictures, TabletMapFillsATabletScreen) {
    engine::DeviceInfo d;
    d.platform = "iOS";
    d.model = "iPad8,1";
    d.width = 2048;
    d.height = 1536;
    d.dpi = 264.0f;
    d.safe_area = {0, 0, 2048, 1536};
    engine.device().set(d);
    engine.prefs().set_int("modus", 6);
    ASSERT_TRUE(engine.scenes().load_now(scenes::kLevelMapTablet));
    engine.frame(1.0f / 60.0f);
    pictures::Canvas c(1024, 768);
    c.draw(scene());
    c.save("level_map_tablet");

    SDL_FRect first, last;
    ASSERT_TRUE(c.renderer().drawn_rect(&object("Canvas/Tiers/Easy/Levels/1"), first));
    ASSERT_TRUE(c.renderer().drawn_rect(&object("Canvas/Tiers/Easy/Levels/35"), last));
    // The grid spans most of the screen and stays inside it; the buttons are big.
    EXPECT_GE(first.x, 0.0f);
    EXPECT_GE(first.y, 0.0f);
    EXPECT_LE(last.x + last.w, 1024.0f);
    EXPECT_LE(last.y + last.h, 768.0f);
    EXPECT_GT(last.x + last.w - first.x, 1024.0f * 0.75f);
    EXPECT_GT(first.w, 90.0f);
    EXPECT_GT(share(c, "Canvas/Tiers/Easy/Levels/1", green), 0.4f);
}

}  // namespace
