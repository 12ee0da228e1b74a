// The daily screen drawn as a player sees it: the board with today's day open, the board
// after today's win, a lost attempt waiting for its retry, and a streak past the track. The
// pictures are saved for people to look at; the checks make a broken layout fail.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/DateTime.h"
#include "engine/prefs/PreferenceStore.h"
#include "scenes/Catalogue.h"
#include "tests/app/desktop/Pictures.h"
#include "tests/support/Look.h"

namespace {

class DailyPictures : public ::testing::Test {
  protected:
    DailyPictures() {
        engine.log().set_echo(false);
        scenes::register_all(engine.scenes());
        auto& p = engine.prefs();
        p.set_int("anfang", 2);
        p.set_int("anfang3", 2);
        p.set_int("sprache", 1);
        p.set_int("spalter", 11);
        engine.clock().set(*engine::DateTime::parse_o("2026-12-23T19:30:00.0000000+01:00"));
    }
    engine::Scene& scene() { return *engine.scenes().active(); }
    engine::Object& object(const std::string& path) {
        engine::Object* o = scene().find(path);
        if (o == nullptr) throw std::runtime_error("no object " + path);
        return *o;
    }
    // The store after a claim at 18:00 today of prize day `day`.
    void claimed(int day, bool won, int streak) {
        auto& p = engine.prefs();
        p.set_string("LastRewardTime", "2026-12-23T18:00:00.0000000+01:00");
        p.set_int("LastReward", day);
        p.set_int("reward", 2);
        p.set_int("heutegeschafft", won ? 2 : 1);
        p.set_int("heutegeschafftx", won ? 2 : 1);
        p.set_int("verlorentimer", won ? 1 : 2);
        p.set_int("tagx", streak);
        p.set_int("stunde8", 23);
    }
    void show(const char* name) {
        ASSERT_TRUE(engine.scenes().load_now(scenes::kDailyChallenge));
        for (int i = 0; i < 3; ++i) engine.frame(1.0f / 60.0f);
        canvas.draw(scene());
        canvas.save(name);
    }
    // Share of the pixels inside the drawn rectangle of the object at path for which pred
    // holds; -1 when it was not drawn.
    float share(const std::string& path, const std::function<bool(pictures::Rgba)>& pred) {
        SDL_FRect r;
        if (!object(path).active_in_hierarchy()) return -1.0f;
        if (!canvas.renderer().drawn_rect(&object(path), r)) {
            const engine::Vec3 p = object(path).position();
            const engine::Vec2 s = object(path).size();
            const SDL_Point c = canvas.at(p.x, p.y);
            r = SDL_FRect{c.x - s.x * canvas.unit() / 2, c.y - s.y * canvas.unit() / 2,
                          s.x * canvas.unit(), s.y * canvas.unit()};
        }
        int n = 0, all = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y) {
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x) {
                ++all;
                if (pred(canvas.pixel(x, y))) ++n;
            }
        }
        return all == 0 ? 0.0f : static_cast<float>(n) / static_cast<float>(all);
    }
    static bool green(pictures::Rgba p) { return p.g > 95 && p.g > p.r + 40 && p.g > p.b + 30; }
    static bool sunny(pictures::Rgba p) { return p.r > 235 && p.g > 190 && p.g < 230 && p.b < 130; }
    static bool lavender(pictures::Rgba p) {
        return p.r > 225 && p.g > 220 && p.b > 245 && p.b > p.g + 10;
    }
    static bool dull(pictures::Rgba p) {
        return std::abs(p.r - p.b) < 60 && p.g < 140 && p.r < 140;
    }

    engine::Engine engine;
    pictures::Canvas canvas{1600, 900};
};

TEST_F(DailyPictures, BoardOpenOnTheFirstDay) {
    show("daily_board_open");
    const std::string tiles = "Canvas/Board/Days/Content/";
    EXPECT_GT(share(tiles + "Tile1", sunny), 0.4f);  // today: the claim colour
    EXPECT_GT(share(tiles + "Tile1/Today", pictures::gold), 0.1f);
    EXPECT_GT(share(tiles + "Tile2", lavender), 0.4f);  // still to come
    EXPECT_GT(share("Canvas/Stage/Claim", green), 0.4f);
    EXPECT_GT(share("Canvas/Stage/TimeDue", pictures::whitish), 0.05f);
    EXPECT_EQ(share("Canvas/Stage/Play", green), -1.0f);  // covered by the claim: not drawn
    EXPECT_GT(share("Canvas/Streak/pfeil/Next", pictures::gold), 0.05f);
}

TEST_F(DailyPictures, ClaimedTodayAfterAWin) {
    claimed(3, true, 3);
    show("daily_claimed_today");
    const std::string tiles = "Canvas/Board/Days/Content/";
    EXPECT_GT(share(tiles + "Tile3", sunny), 0.3f);
    EXPECT_GT(share(tiles + "Tile3/Claimed", green), 0.2f);
    EXPECT_GT(share(tiles + "Tile4", lavender), 0.4f);
    // Today is done: the play control is dimmed, not green.
    EXPECT_LT(share("Canvas/Stage/Play", green), 0.05f);
    EXPECT_GT(share("Canvas/Stage/Play", dull), 0.3f);
    EXPECT_EQ(look::text(object("Canvas/Stage/TimeDue")), "Nächstes Level in 22:29:59");
    EXPECT_GT(share("Canvas/Streak/p4/Won3", pictures::gold), 0.15f);
    EXPECT_GT(share("Canvas/Prizes", pictures::gold), 0.2f);
}

TEST_F(DailyPictures, RetryWaitingAfterALostAttempt) {
    claimed(1, false, 0);
    show("daily_retry_waiting");
    // The retry lock is gone at once, and the play control is bright green again.
    EXPECT_EQ(engine.prefs().get_int("verlorentimer"), 1);
    EXPECT_GT(share("Canvas/Stage/Play", green), 0.45f);
    EXPECT_EQ(look::text(object("Canvas/Stage/TimeDue")), "Restliche Zeit: 22:29:59");
    EXPECT_GT(share("Canvas/Stage/Play/Text", pictures::whitish), 0.05f);
}

TEST_F(DailyPictures, AStreakOfSixGoesPastTheTrack) {
    claimed(6, true, 6);
    show("daily_streak_6");
    EXPECT_EQ(look::text(object("Canvas/Streak/Past/Day")), "7");
    EXPECT_GT(share("Canvas/Streak/Past/Day", pictures::gold), 0.05f);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_GT(share("Canvas/Streak/p6/Won" + std::to_string(i), pictures::gold), 0.15f) << i;
    }
    EXPECT_GT(share("Canvas/Streak/p6/Crown", pictures::gold), 0.1f);
}

}  // namespace
