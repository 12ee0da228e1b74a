// The real level-run screen drawn at moments of a run: the question with its four answers,
// the feedback after a wrong answer, and the won panel with its stars. The pictures are saved
// for people to look at; the checks make a broken renderer fail.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Random.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/state/Progress.h"
#include "scenes/Catalogue.h"
#include "tests/app/desktop/Pictures.h"
#include "tests/support/Look.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

class LevelRunPictures : public ::testing::Test {
  protected:
    LevelRunPictures() {
        engine.log().set_echo(false);
        scenes::register_all(engine.scenes());
    }

    // The keys the level map stores for a subtraction level 12 of the first tier, numbers
    // from 1 to 100 (the question then comes from the queued draws below).
    void start_subtraction_level() {
        const game::Mode* mode = game::find_mode(4);
        ASSERT_NE(mode, nullptr);
        const std::string s = mode->suffix;
        auto& p = engine.prefs();
        p.set_int(game::keys::modus, 4);
        p.set_int(game::keys::levellos(s), 12);
        p.set_int(game::keys::level(s), 12);
        p.set_int(game::keys::splevel(s), game::global_level(12, 0));
        p.set_int(game::keys::s1(s), 1);
        p.set_int(game::keys::s2(s), 100);
        p.set_int(game::keys::sschw(s), 0);
        p.set_int(game::keys::nalter, 9);
        ASSERT_TRUE(engine.scenes().load_now(scenes::kLevelRun));
        multi = look::first(*engine.scenes().active(), "mmultip");
        ASSERT_NE(multi, nullptr);
    }
    void frames(float seconds) {
        for (float t = 0.0f; t < seconds; t += kDt) engine.frame(kDt);
    }
    engine::Scene& scene() { return *engine.scenes().active(); }
    engine::Object* answer(int k) {
        return scene().find("Canvas/Antworten/Answer" + std::to_string(k));
    }
    // Pixels inside the drawn rectangle of an object for which pred holds.
    int count_in(pictures::Canvas& c, const engine::Object* o,
                 const std::function<bool(pictures::Rgba)>& pred) {
        SDL_FRect r;
        if (!c.renderer().drawn_rect(o, r)) return -1;
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y) {
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x) {
                if (pred(c.pixel(x, y))) ++n;
            }
        }
        return n;
    }

    // The run controller's declared fields: a number, and an object it points at.
    std::int32_t run(const char* field) { return look::get_int(*multi, field); }
    engine::Object* part(const char* field) { return look::get_object(*multi, field); }

    engine::Engine engine;
    engine::Component* multi = nullptr;
};

TEST_F(LevelRunPictures, QuestionWrongAnswerAndWonPanel) {
    start_subtraction_level();
    pictures::Canvas c(1920, 1080);

    // The start countdown.
    frames(1.0f);
    c.draw(scene());
    c.save("level_run_countdown");

    // The first question: "11 - 8 = ?" with the answers 1, 3, 4, 12.
    frames(2.0f - kDt * 2);
    while (run("fragezeichen") != 2) engine.frame(kDt);
    engine.random().queue({1, 3, 8, 2, 2, 1, 3, 1, 4, 2});
    engine.frame(kDt);
    ASSERT_EQ(look::text(*part("aufgabe")), "11 - 8 = ?");
    frames(0.5f);
    c.draw(scene());
    c.save("level_run_question");
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        engine::Object* b = answer(k);
        ASSERT_NE(b, nullptr);
        // Each answer button shows its number in white on its colour.
        EXPECT_GT(count_in(c, b, pictures::whitish), 800);
    }
    auto question_card = scene().find("Canvas/Aufgabenkarte");
    ASSERT_NE(question_card, nullptr);
    EXPECT_GT(count_in(c, question_card, pictures::inky), 3000);

    // A wrong answer: the red cross pops up on the pressed button and a heart breaks.
    ASSERT_TRUE(look::press(*answer(1)));
    frames(0.35f);
    c.draw(scene());
    c.save("level_run_wrong_answer");
    auto red_cross = [](pictures::Rgba p) { return p.r > 200 && p.g < 90 && p.b < 100; };
    EXPECT_GT(count_in(c, answer(1), red_cross), 300);
    EXPECT_EQ(count_in(c, answer(3), red_cross), 0);

    // Ten right answers win the run; the won panel shows its stars after they pop in.
    for (int i = 0; i < 10; ++i) {
        for (float t = 0.0f; run("o") != 2 && t < 5.0f; t += kDt) engine.frame(kDt);
        ASSERT_EQ(run("o"), 2);
        ASSERT_TRUE(look::press(*answer(run("h"))));
        engine.frame(kDt);
    }
    for (float t = 0.0f; run("jjj") == 0 && t < 2.0f; t += kDt) engine.frame(kDt);
    ASSERT_NE(run("jjj"), 0);
    ASSERT_TRUE(part("geschafft")->active_in_hierarchy());
    frames(4.0f);
    c.draw(scene());
    c.save("level_run_won");
    int gold_stars = 0;
    for (engine::Object* star : {part("st1"), part("st2"), part("st3")}) {
        if (star && star->active_in_hierarchy()) {
            ++gold_stars;
            EXPECT_GT(count_in(c, star, pictures::gold), 1500);
        }
    }
    EXPECT_GE(gold_stars, 1);
}

}  // namespace
