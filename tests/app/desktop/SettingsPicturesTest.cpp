// The settings screens drawn as a player sees them, in German and in Russian: the age dialog,
// the language panel, the volume panel and the pause menu of a level run. The pictures are
// saved for people to look at; the checks make a broken layout or a missing text fail.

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

class SettingsPictures : public ::testing::TestWithParam<int> {
  protected:
    SettingsPictures() {
        engine.log().set_echo(false);
        scenes::register_all(engine.scenes());
        auto& p = engine.prefs();
        p.set_int("anfang", 2);
        p.set_int("anfang3", 2);
        p.set_int("sprache", GetParam());
        p.set_int("spalter", 11);
        p.set_float("volume", 0.7f);
    }
    engine::Scene& scene() { return *engine.scenes().active(); }
    engine::Object& object(const std::string& path) {
        engine::Object* o = scene().find(path);
        if (o == nullptr) throw std::runtime_error("no object " + path);
        return *o;
    }
    void press(const std::string& path) { ASSERT_TRUE(look::press(object(path))) << path; }
    std::string text(const std::string& path) { return look::text(object(path)); }
    std::string language() const { return GetParam() == 1 ? "de" : "ru"; }
    // Draws the scene, saves it, and checks that the card at card_path is a big white card
    // and that the buttons below buttons_under are drawn at least 48 dp tall and wide on every
    // phone profile (137 of the 1080 canvas units on the notched phone, 120 on the others).
    void picture(const std::string& name, const std::string& card_path,
                 std::string buttons_under = "") {
        if (buttons_under.empty()) buttons_under = card_path;
        pictures::Canvas c(1600, 900);
        c.draw(scene());
        c.save(name + "-" + language());
        SDL_FRect card;
        ASSERT_TRUE(c.renderer().drawn_rect(&object(card_path), card)) << card_path;
        EXPECT_GT(card.w, 1600 * 0.45f);
        int white = c.count(0, 0, 1920, 1080, pictures::whitish);
        EXPECT_GT(white, static_cast<int>(card.w * card.h * 0.3f));
        for (const engine::Object* button : look::buttons(scene())) {
            const engine::Object& o = *button;
            if (!o.active_in_hierarchy() || o.path().rfind(buttons_under, 0) != 0) continue;
            SDL_FRect r;
            ASSERT_TRUE(c.renderer().drawn_rect(&o, r)) << o.path();
            EXPECT_GE(r.h / c.unit(), 137.0f) << o.path();
            EXPECT_GE(r.w / c.unit(), 137.0f) << o.path();
        }
    }

    engine::Engine engine;
};

TEST_P(SettingsPictures, MainMenuWithItsSettingsButtons) {
    ASSERT_TRUE(engine.scenes().load_now(scenes::kMainMenu));
    engine.frame(1.0f / 60.0f);
    EXPECT_EQ(text("Canvas/Musik/Text"), GetParam() == 1 ? "Musik ändern" : "Change music");
    // No developer tools for a player.
    EXPECT_EQ(scene().find("Canvas/Profile/PlusXp"), nullptr);
    EXPECT_EQ(scene().find("Canvas/Profile/Wipe"), nullptr);
    picture("main-menu", "Canvas/Profile", "Canvas/");
}

TEST_P(SettingsPictures, AgeDialog) {
    ASSERT_TRUE(engine.scenes().load_now(scenes::kMainMenu));
    press("Canvas/Profile/ChangeAge");
    engine.frame(1.0f / 60.0f);
    EXPECT_EQ(text("Canvas/AgeDialog/Card/Badge/Alter"), "8");
    EXPECT_EQ(text("Canvas/AgeDialog/Card/Aendern"),
              GetParam() == 1 ? "Alter ändern" : "Change age");
    picture("age-dialog", "Canvas/AgeDialog/Card");
}

TEST_P(SettingsPictures, LanguagePanel) {
    ASSERT_TRUE(engine.scenes().load_now(scenes::kMainMenu));
    press("Canvas/LanguagePanel");
    engine.frame(1.0f / 60.0f);
    EXPECT_EQ(text("Canvas/Language/Card/Russkij/Text"), "Русский");
    picture("language-panel", "Canvas/Language/Card");
}

TEST_P(SettingsPictures, VolumePanel) {
    ASSERT_TRUE(engine.scenes().load_now(scenes::kMainMenu));
    press("Canvas/Lautstaerke");
    engine.frame(1.0f / 60.0f);
    EXPECT_EQ(text("Canvas/Volume/Card/Titel"), GetParam() == 1 ? "Lautstärke" : "Громкость");
    picture("volume-panel", "Canvas/Volume/Card");
}

TEST_P(SettingsPictures, FirstRunHintAtTheAgeSlider) {
    engine.prefs().remove("anfang3");
    ASSERT_TRUE(engine.scenes().load_now(scenes::kMainMenu));
    press("Canvas/Onboarding/Card/Fertig");
    for (int i = 0; i < 30; ++i) engine.frame(1.0f / 60.0f);
    EXPECT_TRUE(object("Canvas/Onboarding/Card/AlterHinweis").active_in_hierarchy());
    picture("onboarding-hint", "Canvas/Onboarding/Card");
}

TEST_P(SettingsPictures, PauseMenuOfALevelRun) {
    auto& p = engine.prefs();
    p.set_int("modus", 2);
    p.set_int("levellosadd", 3);
    p.set_int("s1add", 2);
    p.set_int("s2add", 9);
    ASSERT_TRUE(engine.scenes().load_now(scenes::kLevelRun));
    for (int i = 0; i < 240; ++i) engine.frame(1.0f / 60.0f);
    // The top bar's pause button, before it is pressed.
    pictures::Canvas bar(1600, 900);
    bar.draw(scene());
    bar.save("level-run-top-bar-" + language());
    SDL_FRect button;
    ASSERT_TRUE(bar.renderer().drawn_rect(&object("Canvas/Oben/PauseButton"), button));
    EXPECT_GE(button.h / bar.unit(), 137.0f);
    press("Canvas/Oben/PauseButton");
    engine.frame(1.0f / 60.0f);
    EXPECT_EQ(text("Canvas/Pause/PauseMenuUi/Card/Titel"), GetParam() == 1 ? "Pause" : "Пауза");
    picture("pause-menu", "Canvas/Pause/PauseMenuUi/Card");
}

INSTANTIATE_TEST_SUITE_P(GermanAndRussian, SettingsPictures, ::testing::Values(1, 5),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 1 ? std::string("German")
                                                    : std::string("Russian");
                         });

}  // namespace
