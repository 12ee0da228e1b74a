// The grown-ups' screen drawn as a parent sees it: empty, and after a scripted week of play.
// The pictures are saved for people to look at; the checks make a broken layout fail.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/history/AnswerHistory.h"
#include "scenes/Catalogue.h"
#include "tests/app/desktop/Pictures.h"
#include "tests/scenes/support/ScriptedWeek.h"
#include "tests/support/Look.h"

namespace {

class GrownUpsPictures : public ::testing::Test {
  protected:
    GrownUpsPictures() {
        engine.log().set_echo(false);
        scenes::register_all(engine.scenes());
        auto& p = engine.prefs();
        p.set_int("anfang", 2);
        p.set_int("anfang3", 2);
        p.set_int("sprache", 2);
        p.set_int("spalter", 11);
    }
    engine::Object& object(const std::string& path) {
        engine::Object* o = engine.scenes().active()->find(path);
        if (o == nullptr) throw std::runtime_error("no object " + path);
        return *o;
    }
    // Whether the object was drawn wholly inside the picture.
    bool inside(pictures::Canvas& c, const std::string& path) {
        SDL_FRect r;
        if (!c.renderer().drawn_rect(&object(path), r)) return false;
        return r.x >= 0 && r.y >= 0 && r.x + r.w <= c.width() && r.y + r.h <= c.height();
    }
    static bool green(pictures::Rgba p) { return p.g > 130 && p.g > p.r + 40 && p.g > p.b + 30; }

    engine::Engine engine;
};

TEST_F(GrownUpsPictures, EmptyScreenExplainsWhatWillAppear) {
    ASSERT_TRUE(engine.scenes().load_now(scenes::kGrownUps));
    pictures::Canvas c(1280, 720);
    c.draw(*engine.scenes().active());
    c.save("grown_ups_empty");
    EXPECT_TRUE(inside(c, "Canvas/Empty"));
    EXPECT_TRUE(inside(c, "Canvas/Levels"));
    // The star of the explanation is drawn.
    EXPECT_GT(c.count(-440, -165, 200, 200, pictures::gold), 500);
}

TEST_F(GrownUpsPictures, AfterAWeekTheChartsShowTheFigures) {
    scripted::play_week(engine);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(engine.scenes().load_now(scenes::kGrownUps));
    pictures::Canvas c(1280, 720);
    c.draw(*engine.scenes().active());
    c.save("grown_ups_week");
    for (const char* card : {"Canvas/Content/Operations", "Canvas/Content/Facts", "Canvas/Week",
                             "Canvas/Levels", "Canvas/Export", "Canvas/Back"}) {
        EXPECT_TRUE(inside(c, card)) << card;
    }
    for (const char* button : {"Canvas/Export", "Canvas/Back"}) {
        SDL_FRect r;
        ASSERT_TRUE(c.renderer().drawn_rect(&object(button), r));
        EXPECT_GE(std::min(r.w, r.h), 135.0f * c.unit() - 2.0f) << button;
    }
    // Multiplication's accuracy bar is filled to 59 % of its track.
    SDL_FRect fill;
    SDL_FRect track;
    ASSERT_TRUE(c.renderer().drawn_rect(&object("Canvas/Content/Operations/Row1/Bar7/Fill"), fill));
    ASSERT_TRUE(c.renderer().drawn_rect(&object("Canvas/Content/Operations/Row1/Bar7"), track));
    EXPECT_NEAR(fill.w / track.w, 0.59f, 0.02f);
    EXPECT_NEAR(fill.x, track.x, 1.0f);
    // Sunday's column (the longest) fills its area; Saturday has none.
    SDL_FRect sunday;
    ASSERT_TRUE(c.renderer().drawn_rect(&object("Canvas/Week/Day4/Bar"), sunday));
    EXPECT_NEAR(sunday.h, 170.0f * c.unit(), 2.0f);
    EXPECT_FALSE(object("Canvas/Week/Day3/Bar").active_in_hierarchy());
    EXPECT_GT(c.count(-530, -220, 240, 20, green), 0);
}

// Answers at a changed pace add a line under the rows, in the longest language too, inside the
// card and clear of the last row.
TEST_F(GrownUpsPictures, AnswersAtAChangedPaceAddALineUnderTheRows) {
    scripted::play_week(engine);
    ASSERT_FALSE(HasFatalFailure());
    engine::Answer a;
    a.mode = a.operation = 1;
    a.question = "7 × 8 = ?";
    a.seconds = 9.0f;
    a.pace = 10;
    for (int i = 0; i < 12; ++i) {
        a.correct = i % 3 != 0;
        engine.history().record(a);
    }
    engine.prefs().set_int("sprache", 1);
    ASSERT_TRUE(engine.scenes().load_now(scenes::kGrownUps));
    pictures::Canvas c(1280, 720);
    c.draw(*engine.scenes().active());
    c.save("grown_ups_changed_pace");
    const std::string line_path = "Canvas/Content/Operations/ChangedPace";
    ASSERT_TRUE(object(line_path).active_in_hierarchy());
    EXPECT_EQ(look::text(object(line_path)),
              "12 von 58 Antworten in 30 Tagen mit geändertem Tempo · wie vorgesehen: 46 · 72 % · "
              "1,0 s");
    // Its two lines are drawn between the last row's bars and the card's edge, and nothing
    // spills into the gap below the card.
    EXPECT_GT(c.count(-440, 202, 900, 50, pictures::inky), 200);
    EXPECT_EQ(c.count(-440, 172, 900, 8, pictures::inky), 0);
    EXPECT_EQ(c.count(-440, 260, 1000, 30, pictures::inky), 0);
}

}  // namespace

namespace {

// The line that says where the file went fits its note however long the folder's path is,
// in the language with the longest words.
TEST_F(GrownUpsPictures, TheSavedFileLineFitsItsNote) {
    // A folder of the same name on every run (under the test's working folder), so the
    // picture only changes when the drawing does.
    const std::filesystem::path top =
        std::filesystem::current_path() / "starsums-a-folder-with-a-rather-long-name-for-pictures";
    std::filesystem::remove_all(top);
    const std::string dir = (top / "and-one-more-folder-inside-it").string();
    ASSERT_TRUE(std::filesystem::create_directories(dir));
    engine.settings().data_dir = dir;
    engine.prefs().set_int("sprache", 5);
    ASSERT_TRUE(engine.scenes().load_now(scenes::kGrownUps));
    ASSERT_TRUE(look::press(object("Canvas/Export")));
    engine.frame(1.0f / 60.0f);
    ASSERT_TRUE(object("Canvas/ExportNote").active_in_hierarchy());
    pictures::Canvas c(1280, 720);
    c.draw(*engine.scenes().active());
    c.save("grown_ups_saved_file");
    // The text is drawn, on the card and inside its margins.
    EXPECT_GT(c.count(0, -15, 1400, 150, pictures::inky), 200);
    EXPECT_EQ(c.count(-725, 0, 40, 380, pictures::inky), 0);
    EXPECT_EQ(c.count(725, 0, 40, 380, pictures::inky), 0);
    EXPECT_TRUE(inside(c, "Canvas/ExportNote/Card"));
    std::filesystem::remove_all(top);
}

TEST_F(GrownUpsPictures, TheGateCoversTheMenuWithABigNumberPad) {
    ASSERT_TRUE(engine.scenes().load_now(scenes::kMainMenu));
    engine.frame(1.0f / 60);
    pictures::Canvas c(1280, 720);
    c.draw(*engine.scenes().active());
    c.save("grown_ups_entry");
    EXPECT_TRUE(inside(c, "Canvas/GrownUps"));
    ASSERT_TRUE(look::press(object("Canvas/GrownUps")));
    engine.frame(1.0f / 60);
    c.draw(*engine.scenes().active());
    c.save("grown_ups_gate");
    EXPECT_TRUE(inside(c, "Canvas/Gate/Card"));
    EXPECT_EQ(look::text(object("Canvas/Gate/Card/Title")), "Grown-ups only");
    // Every control is at least 48 dp on the phone profiles: 135 canvas units, the most a
    // notched phone (458 dpi, 1.04 pixels a unit) needs.
    for (const char* path :
         {"Canvas/Gate/Card/Key5", "Canvas/Gate/Card/Ok", "Canvas/Gate/Card/Close",
          "Canvas/Gate/Card/Delete", "Canvas/GrownUps"}) {
        SDL_FRect key;
        ASSERT_TRUE(c.renderer().drawn_rect(&object(path), key)) << path;
        EXPECT_GE(std::min(key.w, key.h), 135.0f * c.unit() - 2.0f) << path;
    }
}

}  // namespace

namespace {

// The longest texts of the nine languages still fit their cards.
TEST_F(GrownUpsPictures, LongerLanguagesFitTheirCards) {
    scripted::play_week(engine);
    ASSERT_FALSE(HasFatalFailure());
    for (int language : {1, 5, 7}) {
        engine.prefs().set_int("sprache", language);
        ASSERT_TRUE(engine.scenes().load_now(scenes::kGrownUps));
        pictures::Canvas c(1280, 720);
        c.draw(*engine.scenes().active());
        c.save("grown_ups_week_" + std::to_string(language));
        for (const char* card : {"Canvas/Content/Operations", "Canvas/Week", "Canvas/Levels"}) {
            EXPECT_TRUE(inside(c, card)) << card << " in language " << language;
        }
    }
}

}  // namespace
