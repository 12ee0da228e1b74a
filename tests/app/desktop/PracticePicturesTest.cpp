// The practice screen and its five scenes drawn at moments of play: each question, a wrong
// answer, the multiplication run's won panel and the drill timer's "+2 s". The pictures are
// saved for people to look at; the checks make a broken renderer or layout fail.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/sdl/Platform.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/practice/addieren.h"
#include "game/practice/addierenl.h"
#include "game/practice/mmsicher.h"
#include "game/practice/mmultip1.h"
#include "game/practice/uebung.h"
#include "game/run/addierenmm.h"
#include "game/state/Progress.h"
#include "scenes/Catalogue.h"
#include "scenes/Texts.h"
#include "tests/app/desktop/Pictures.h"

namespace {

// One step of a 60 Hz clock. The tests advance time by this step alone, so the moment of a picture
// does not depend on how fast the machine runs.
constexpr float kDt = 1.0f / 60.0f;

// GoogleTest builds a new fixture, and with it a new engine, for each test. The helpers look
// objects up by path in whichever scene is active at the call, so they keep working after a scene
// change, while a pointer a test fetched earlier belongs to the scene it came from.
class PracticePictures : public ::testing::Test {
  protected:
    PracticePictures() {
        engine.log().set_echo(false);
        scenes::register_all(engine.scenes());
    }
    // The draws are queued before the scene loads, so that its very first question can already use
    // them. With an empty list nothing is queued. A failed assertion leaves only this helper, not
    // the calling test.
    void load(int index, const std::vector<std::int32_t>& draws = {}) {
        if (!draws.empty()) engine.random().queue(draws);
        ASSERT_TRUE(engine.scenes().load_now(index));
    }
    // Steps until the summed time reaches the given seconds: 0.2 s is about 12 frames, give or
    // take one through float rounding.
    void frames(float seconds) {
        for (float t = 0.0f; t < seconds; t += kDt) engine.frame(kDt);
    }
    engine::Scene& scene() { return *engine.scenes().active(); }
    engine::Object* object(const std::string& path) { return scene().find(path); }
    // Calls the button directly, without a pointer position or hit test, so the object at the path
    // must carry a Button. As in load, a failed assertion returns only from here.
    void press(const std::string& path) {
        engine::Object* o = object(path);
        ASSERT_NE(o, nullptr) << path;
        o->get<engine::Button>()->press();
    }
    engine::Object* answer(int k) { return object("Canvas/Antworten/Answer" + std::to_string(k)); }
    // Counts within the rectangle the renderer recorded for the object, so the scene must have
    // been drawn on c first. A missing or undrawn object gives -1, which fails every "greater
    // than" check instead of crashing. Canvas::pixel clamps its coordinates, so a part of the
    // rectangle beyond the picture repeats the edge pixels.
    int count_in(pictures::Canvas& c, const engine::Object* o,
                 const std::function<bool(pictures::Rgba)>& pred) {
        SDL_FRect r;
        if (o == nullptr || !c.renderer().drawn_rect(o, r)) return -1;
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y) {
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x) {
                if (pred(c.pixel(x, y))) ++n;
            }
        }
        return n;
    }
    // Pixels inside a label's box (labels have no drawn rectangle of their own).
    int count_on_label(pictures::Canvas& c, const std::string& path,
                       const std::function<bool(pictures::Rgba)>& pred) {
        engine::Object* o = object(path);
        if (o == nullptr) return -1;
        // Position and size are in canvas units, which Canvas::count turns into pixels and clips
        // to the picture. Unlike count_in this works from the layout, so it tells where the text
        // should be, not that the renderer drew it there.
        const engine::Vec3 p = o->position();
        return c.count(p.x, p.y, o->size().x, o->size().y, pred);
    }
    // The card shows its question in dark ink, each answer button its number in white.
    void expect_question_drawn(pictures::Canvas& c) {
        EXPECT_GT(count_in(c, object("Canvas/Aufgabenkarte"), pictures::inky), 3000);
        for (int k = 1; k <= 4; ++k) EXPECT_GT(count_in(c, answer(k), pictures::whitish), 600) << k;
    }

    engine::Engine engine;
};

// Strong red with little green and blue. It serves for the cross on a wrong answer and also for
// red label text.
const auto red_cross = [](pictures::Rgba p) { return p.r > 200 && p.g < 110 && p.b < 100; };

TEST_F(PracticePictures, PracticeScreenAndTheEntryOnTheModeSelection) {
    pictures::Canvas c(1920, 1080);
    load(scenes::kModeSelection);
    frames(0.2f);
    c.draw(scene());
    c.save("practice_mode_selection");
    EXPECT_GT(count_in(c, object("Canvas/Modes/Practice/Symbol"), pictures::gold), 1500);

    load(scenes::kPractice);
    frames(0.2f);
    c.draw(scene());
    c.save("practice_screen");
    // Every tile must show both its name and its icon, so one that lost either is named by the
    // trace.
    for (const char* tile : {"Mal-Sterne", "Mal-Ueben", "Einmaleins", "Plus", "Hoch"}) {
        SCOPED_TRACE(tile);
        const std::string path = std::string("Canvas/Tiles/") + tile;
        EXPECT_GT(count_on_label(c, path + "/Name", pictures::whitish), 500);
        EXPECT_GT(count_in(c, object(path + "/Bild/Icon"),
                           [](pictures::Rgba p) {
                               // The icons differ in colour, so a pixel counts as soon as one
                               // channel is strong.
                               return p.r + p.g + p.b > 60 && (p.r > 200 || p.g > 150 || p.b > 200);
                           }),
                  1000);
    }
}

TEST_F(PracticePictures, MultiplicationRunQuestionWrongAnswerAndWonPanel) {
    pictures::Canvas c(1920, 1080);
    load(scenes::kPractice);
    press("Canvas/Tiles/Mal-Sterne");
    // The press asks for the run, and this frame carries out the scene change, so scene() below is
    // already the run.
    engine.frame(kDt);
    auto* run = scene().first<game::addierenmm>();
    ASSERT_NE(run, nullptr);
    while (run->fragezeichen != 2) engine.frame(kDt);
    // 3 * 2 as factor pairs (level 1 plays factors 1 to 3).
    engine.random().queue({3, 3, 2, 1, 1, 1, 2, 3, 4});
    // The draws were queued only after the wait above, because frames run during the wait could
    // have used them up. This frame is the first that can take them for the question.
    engine.frame(kDt);
    frames(0.3f);
    c.draw(scene());
    c.save("practice_run_question");
    expect_question_drawn(c);

    // The queued draws place the right number on another button, so this answer is wrong.
    press("Canvas/Antworten/Answer2");
    frames(0.35f);
    c.draw(scene());
    c.save("practice_run_wrong_answer");
    EXPECT_GT(count_in(c, answer(2), red_cross), 300);
    EXPECT_GT(count_on_label(c, "Canvas/titel", red_cross), 300);

    // Ten rounds: step until run->o is 2, then press the button whose number run->h holds. The 5 s
    // limit keeps a stuck run from looping forever; it then fails at the assertion on jjj below.
    for (int i = 0; i < 10; ++i) {
        for (float t = 0.0f; run->o != 2 && t < 5.0f; t += kDt) engine.frame(kDt);
        answer(run->h)->get<engine::Button>()->press();
        engine.frame(kDt);
    }
    for (float t = 0.0f; run->jjj == 0 && t < 2.0f; t += kDt) engine.frame(kDt);
    ASSERT_NE(run->jjj, 0);
    // Gives the won panel time to appear in full before its gold is counted.
    frames(6.0f);
    c.draw(scene());
    c.save("practice_run_won");
    EXPECT_GT(count_in(c, run->st1, pictures::gold), 1500);
}

TEST_F(PracticePictures, MultiplicationRunLostPanel) {
    pictures::Canvas c(1920, 1080);
    load(scenes::kPractice);
    press("Canvas/Tiles/Mal-Sterne");
    engine.frame(kDt);
    auto* run = scene().first<game::addierenmm>();
    ASSERT_NE(run, nullptr);
    while (run->o != 2) engine.frame(kDt);
    // Three wrong answers with no frame between them. The button is chosen to differ from run->h:
    // 2 when it is 1, otherwise 1.
    for (int i = 0; i < 3; ++i)
        press("Canvas/Antworten/Answer" + std::to_string(run->h == 1 ? 2 : 1));
    frames(5.0f);
    c.draw(scene());
    c.save("practice_run_lost");
    EXPECT_GT(count_on_label(c, "Canvas/lose/Verloren", red_cross), 2000);
    // The lost panel offers three choices, and each must show white on its button.
    for (const char* choice :
         {"Canvas/lose/LinksSlot/m1", "Canvas/lose/RechtsSlot/m3", "Canvas/lose/m5"}) {
        EXPECT_GT(count_in(c, object(choice), pictures::whitish), 300) << choice;
    }
}

TEST_F(PracticePictures, DrillsWithTheirQuestionsMarksAndTimer) {
    pictures::Canvas c(1920, 1080);
    auto& prefs = engine.prefs();
    // Both values are stored before the first drill loads, so that every drill in this test starts
    // with them.
    prefs.set_int(game::keys::s1(""), 2);
    prefs.set_int(game::keys::s2(""), 10);

    // Multiplication drill, kind 2, and a wrong answer on button 1.
    load(scenes::kMultiplicationDrill, {2, 7, 6, 3, 1, 2, 3, 4});
    frames(0.2f);
    c.draw(scene());
    c.save("practice_drill_question");
    expect_question_drawn(c);
    press("Canvas/Antworten/Answer1");
    frames(0.35f);
    c.draw(scene());
    c.save("practice_drill_wrong_answer");
    EXPECT_GT(count_in(c, answer(1), red_cross), 300);

    // Times tables: a right answer shows the tick on the card.
    load(scenes::kTimesTablesDrill, {1, 3, 4, 8, 1, 2, 3, 4});
    auto* tables = scene().first<game::mmultip1>();
    // The button number is read from the scene, so the press follows whatever order the answers
    // were given.
    press("Canvas/Antworten/Answer" + std::to_string(tables->h));
    frames(0.3f);
    c.draw(scene());
    c.save("practice_tables_right_answer");
    // The tick's deep green disc.
    auto green = [](pictures::Rgba p) { return p.g > 100 && p.g > p.r + 60 && p.g > p.b + 40; };
    // Green has to lead red by 60 and blue by 40, so white and grey never count: for pure white,
    // 255 > 255 + 60 is false.
    EXPECT_GT(count_in(c, object("Canvas/Aufgabenkarte/Richtig"), green), 1000);

    // Addition against the clock: a right answer gives "+2 s", a wrong one "falsch".
    load(scenes::kAdditionDrill, {27, 45, 3, 1, 2, 3, 4});
    frames(3.0f);
    c.draw(scene());
    c.save("practice_addition_question");
    expect_question_drawn(c);
    auto* sums = scene().first<game::addieren>();
    press("Canvas/Antworten/Answer" + std::to_string(sums->h));
    // A short wait, so that the picture catches the "+2 s" soon after the press.
    frames(0.15f);
    c.draw(scene());
    c.save("practice_addition_plus_2s");
    EXPECT_GT(count_on_label(c, "Canvas/Oben/plusx/PlusText", green), 100);
    // sums->h is read again because the frames since the right answer may have brought a new
    // question.
    press("Canvas/Antworten/Answer" + std::to_string(sums->h == 1 ? 2 : 1));
    frames(0.6f);
    c.draw(scene());
    c.save("practice_addition_wrong_answer");

    // Squares and cubes: 4 cubed, and a wrong answer.
    load(scenes::kPowersDrill, {2, 3, 4, 1, 2, 3, 4});
    frames(0.2f);
    c.draw(scene());
    c.save("practice_powers_question");
    expect_question_drawn(c);
    press("Canvas/Antworten/Answer3");
    frames(0.35f);
    c.draw(scene());
    c.save("practice_powers_wrong_answer");
    EXPECT_GT(count_in(c, answer(3), red_cross), 300);
}

// The pause menu of the practice scenes in German and Russian, on the desktop and the phone: the
// button in each kind of top bar, then the menu over the scene with its way back to practice.
TEST_F(PracticePictures, PauseButtonAndMenuOfThePracticeScenes) {
    engine.prefs().set_float(game::keys::volume, 0.7f);
    for (const char* profile : {"desktop", "android-phone"}) {
        const desktop::DeviceProfile* device = desktop::find_profile(profile);
        const engine::DeviceInfo info = desktop::device_info(nullptr, device);
        // The device is set before any scene loads, so that each one is laid out for it.
        engine.device().set(info);
        // Half the phone's pixels, in its safe area.
        pictures::Canvas c(device ? device->width / 2 : 1600, device ? device->height / 2 : 900);
        // The safe area is passed as fractions, so it fits this picture although the picture has
        // only half the phone's pixels.
        const desktop::SafeFractions safe = desktop::safe_fractions(info);
        c.renderer().set_safe_area(SDL_FRect{safe.x, safe.y, safe.w, safe.h});
        // 1 is German and 5 is Russian, as the file names and the expected menu text below show.
        for (int language : {1, 5}) {
            engine.prefs().set_int(game::keys::sprache, language);
            const std::string lang = language == 1 ? "de" : "ru";
            for (int index : {scenes::kMultiplicationRun, scenes::kMultiplicationDrill,
                              scenes::kAdditionDrill}) {
                const std::string name =
                    std::string(profile) + "-" + lang + "-scene-" + std::to_string(index);
                SCOPED_TRACE(name);
                load(scenes::kPractice);
                engine.frame(kDt);
                // Each round enters through the practice screen instead of loading the scene
                // directly. The assertion below confirms that one frame was enough for the change.
                scene().first<game::uebung>()->spielen(index);
                engine.frame(kDt);
                ASSERT_EQ(engine.scenes().active_index(), index);
                frames(4.5f);
                // One canvas serves all six scenes of a profile, so its renderer is told that a
                // new scene has begun before drawing it.
                c.renderer().scene_started();
                c.draw(scene());
                c.save("practice-pause-button-" + name);
                // A white disc with the two grape bars on it.
                engine::Object* button = object("Canvas/Oben/PauseButton");
                SDL_FRect drawn;
                ASSERT_TRUE(c.renderer().drawn_rect(button, drawn));
                // Turns pixels back into canvas units so that one limit fits both pictures. The
                // 1200 x 540 phone picture has 0.5 pixels per unit, so 137 units are 68.5 pixels;
                // the 1600 x 900 one has 0.83, so they are about 114.
                const float side = drawn.h / c.unit();
                EXPECT_GE(side, index == scenes::kMultiplicationRun ? 88.0f : 137.0f);
                // A full disc covers about 78 % of its square, so a quarter leaves ample room for
                // the bars and soft edges.
                EXPECT_GT(count_in(c, button, pictures::whitish), drawn.w * drawn.h * 0.25f);
                EXPECT_GT(count_in(c, object("Canvas/Oben/PauseButton/Icon"),
                                   [](pictures::Rgba p) { return p.b > 150 && p.r < 150; }),
                          drawn.w * drawn.h * 0.05f);

                press("Canvas/Oben/PauseButton");
                engine.frame(kDt);
                c.draw(scene());
                c.save("practice-pause-menu-" + name);
                const engine::Label* way_out =
                    object("Canvas/Pause/PauseMenuUi/Card/Ueben/Text")->get<engine::Label>();
                // The wording is compared with the shared text table, so a changed translation
                // needs no edit here. The pixel count after it shows that the text was really
                // drawn.
                EXPECT_EQ(way_out->text(),
                          language == 1 ? scenes::texts::practice.de : scenes::texts::practice.ru);
                EXPECT_GT(count_on_label(c, "Canvas/Pause/PauseMenuUi/Card/Ueben/Text",
                                         pictures::whitish),
                          400);
                // The way back, the resume button and both volume buttons must each be at least
                // 137 units high, on the phone as on the desktop.
                for (const char* control : {"Ueben", "Weiter", "Leise", "Laut"}) {
                    SDL_FRect r;
                    ASSERT_TRUE(c.renderer().drawn_rect(
                        object(std::string("Canvas/Pause/PauseMenuUi/Card/") + control), r));
                    EXPECT_GE(r.h / c.unit(), 137.0f) << control;
                }
                // The answers are hidden under the dimmer.
                EXPECT_FALSE(answer(1)->active_in_hierarchy());
                // Resumes play, so that the next round does not begin with the menu still open.
                press("Canvas/Pause/PauseMenuUi/Card/Weiter");
            }
        }
    }
}

}  // namespace
