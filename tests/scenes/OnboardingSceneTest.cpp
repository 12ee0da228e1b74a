/*
 * Runs the real main menu scene against a preference store the test fills, and checks the name and
 * age panel by what it shows and what it writes. The order in each test matters: store keys are
 * set before the load, since the scene starts from them, then the slider and name field are moved,
 * and a frame runs before labels are read. Pressing the done button is what writes age, name and
 * completion. The stored age is the shown age plus three, so expected store values and captions
 * differ by that amount throughout.
 */
#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "scenes/Catalogue.h"
#include "tests/scenes/support/MenuScenes.h"
#include "tests/support/Look.h"

namespace {

// kCard ends in a slash and kPanel does not: child names are appended directly to the first, while
// the second is itself the path of an object.
const char* const kPanel = "Canvas/Onboarding";
const char* const kCard = "Canvas/Onboarding/Card/";

// The first-run name and age panel of the real main menu.
class Onboarding : public MenuScenes {
  protected:
    // A store past the first-start language detection, with onboarding still pending.
    void first_run(int sprache) {
        // Completion is a separate key, "anfang3", which stays unset here; a test that wants the
        // panel closed sets it to 2 itself before loading.
        prefs().set_int("anfang", 2);
        prefs().set_int("sprache", sprache);
    }
    // The onboarding's component, read through its declared fields.
    engine::Component& onboarding() { return *look::first(scene(), "anfang"); }
    engine::Object& slider() { return object(std::string(kCard) + "AgeRow/Slider"); }
    // A failed ASSERT leaves only this helper, not the test that called it, so a test carries on
    // with the old slider value after such a failure.
    void set_age(float age) { ASSERT_TRUE(look::set_slider_value(slider(), age)); }
    engine::Object& field() { return object(std::string(kCard) + "NameInput"); }
    void type(const std::string& text) { ASSERT_TRUE(look::type(field(), text)); }
    void set_name(const std::string& text) { ASSERT_TRUE(look::set_input_text(field(), text)); }
    // The age row's animator, which nudges towards the age.
    engine::Object& hint() { return object(std::string(kCard) + "AgeRow"); }
    bool panel_open() { return object(kPanel).active_self(); }
    void done() { press(std::string(kCard) + "Fertig"); }
};

// Does not call first_run. The panel and x are checked before any frame has run, so both must be
// settled by the load itself; the label is read only after a frame.
TEST_F(Onboarding, FreshStoreOpensThePanelOverTheMenu) {
    load(scenes::kMainMenu);
    EXPECT_TRUE(panel_open());
    EXPECT_EQ(look::get_int(onboarding(), "x"), 1);
    EXPECT_FALSE(object("Canvas/NamePanel").active_self());
    frames(1);
    // The slider's starting value shows in the big label.
    EXPECT_EQ(text(std::string(kCard) + "AgeRow/Badge/Alter"), "6");
    EXPECT_EQ(look::character_limit(field()), 10);
}

TEST_F(Onboarding, MovedSliderAndDoneStoreAgeNameAndCompletion) {
    for (int sprache : {2, 1}) {
        // Without the clear, the second pass would still hold the first one's "anfang3" of 2 and
        // the panel would not open.
        prefs().clear();
        first_run(sprache);
        load(scenes::kMainMenu);
        type("Mia");
        set_age(8.0f);
        frames(1);
        EXPECT_EQ(text(std::string(kCard) + "AgeRow/Badge/Alter"), "8");
        done();
        // The age 8 is stored as 8 + 3 = 11, and the caption below takes the three off again to
        // show 8.
        EXPECT_EQ(prefs().get_int("spalter"), 11);
        EXPECT_EQ(prefs().get_int("anfang3"), 2);
        EXPECT_EQ(prefs().get_string("name"), "Mia");
        EXPECT_FALSE(panel_open());
        frames(1);
        EXPECT_EQ(text("Canvas/Profile/ChangeAge/Text"),
                  sprache == 1 ? "Alter ändern(8)" : "Change Age (8)");
    }
}

TEST_F(Onboarding, DoneWithoutChoosingAnAgePlaysTheHintAndStoresNothing) {
    first_run(2);
    load(scenes::kMainMenu);
    type("Ben");
    frames(5);
    EXPECT_EQ(look::animator_state(hint()), "idle");
    // Taken after the load and five frames, so that keys the scene itself may have added by then
    // do not count as written by the press.
    const auto keys_before = prefs().keys();
    done();
    EXPECT_EQ(look::animator_state(hint()), "alter");
    // No frame runs between the press and this check, so the hint state has to be entered at its
    // start within the press.
    EXPECT_FLOAT_EQ(look::animator_state_time(hint()), 0.0f);
    EXPECT_TRUE(look::animator_bool(hint(), "fertig"));
    EXPECT_EQ(prefs().keys(), keys_before);
    EXPECT_FALSE(prefs().has("spalter"));
    EXPECT_FALSE(prefs().has("name"));
    EXPECT_TRUE(panel_open());

    // Pressing again after a while restarts the hint from its beginning.
    frames(10);
    // The ten frames before this press let the state's time move on; without them a time of zero
    // would say nothing about a restart.
    done();
    EXPECT_FLOAT_EQ(look::animator_state_time(hint()), 0.0f);
}

TEST_F(Onboarding, EmptyNameIsStoredAsEmptyText) {
    first_run(2);
    load(scenes::kMainMenu);
    set_age(10.0f);
    frames(1);
    done();
    // Tells a stored empty text apart from a missing key, which the comparison with "" alone might
    // not do.
    ASSERT_TRUE(prefs().has("name"));
    EXPECT_EQ(prefs().get_string("name"), "");
    EXPECT_EQ(prefs().get_int("anfang3"), 2);
    EXPECT_EQ(prefs().get_int("spalter"), 13);
}

TEST_F(Onboarding, HalfwayAgesRoundToTheEvenNeighbour) {
    // Rounding comes first, then the three is added: 7.5 becomes 8 and is stored as 11, 6.5
    // becomes 6 and is stored as 9. Adding first would turn 7.5 into 10.5, whose even neighbour is
    // 10. The last two cases, 7.4 and 8.6, are ordinary rounding to 7 and 9.
    const std::pair<float, int> cases[] = {{7.5f, 11}, {6.5f, 9}, {7.4f, 10}, {8.6f, 12}};
    for (const auto& [age, stored] : cases) {
        prefs().clear();
        first_run(2);
        load(scenes::kMainMenu);
        // The first-run slider moves in whole years; let it stop between them here.
        ASSERT_TRUE(look::set_whole_numbers(slider(), false));
        set_age(age);
        frames(1);
        // The component still holds the unrounded age after a frame, so rounding belongs to the
        // storing step.
        EXPECT_FLOAT_EQ(look::get_float(onboarding(), "sliderr"), age);
        done();
        EXPECT_EQ(prefs().get_int("spalter"), stored) << age;
    }
}

// A missing age counts as 0, which gives the caption -3. The highest case, 102, gives 99, the
// slider's maximum once the name panel has widened it. Language 9 gets the English caption.
TEST_F(Onboarding, ChangeAgeCaptionShowsTheStoredAgeMinusThree) {
    const struct {
        bool has;
        int spalter;
        int sprache;
        const char* caption;
    } cases[] = {{false, 0, 2, "Change Age (-3)"},
                 {false, 0, 1, "Alter ändern(-3)"},
                 {true, 3, 9, "Change Age (0)"},
                 {true, 102, 2, "Change Age (99)"}};
    for (const auto& c : cases) {
        prefs().clear();
        first_run(c.sprache);
        // Marks onboarding as completed even where no age is stored, the case that leads to -3.
        prefs().set_int("anfang3", 2);
        if (c.has) prefs().set_int("spalter", c.spalter);
        load(scenes::kMainMenu);
        frames(1);
        EXPECT_EQ(text("Canvas/Profile/ChangeAge/Text"), c.caption);
        EXPECT_EQ(look::get_int(onboarding(), "alter3"), c.has ? c.spalter - 3 : -3);
    }
}

TEST_F(Onboarding, CounterCountsCharactersNotBytes) {
    first_run(2);
    load(scenes::kMainMenu);
    const std::string counter = std::string(kCard) + "Vonzehn";
    frames(1);
    EXPECT_EQ(text(counter), "0/10");
    type("Jonas1");
    frames(1);
    EXPECT_EQ(text(counter), "6/10");
    EXPECT_EQ(look::get_string(*look::first(scene(), "name"), "Spielername"), "Jonas1");

    // Six characters but seven bytes in UTF-8; the Cyrillic name after it has nine characters in
    // eighteen bytes.
    set_name("Jürgen");
    frames(1);
    EXPECT_EQ(text(counter), "6/10");
    set_name("Анастасия");
    frames(1);
    EXPECT_EQ(text(counter), "9/10");
    // What a reader sees as one character counts one: an accent typed as a mark, a family
    // emoji of three joined people, a flag.
    set_name(
        "Zoe\xcc\x88 \xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9\xe2\x80\x8d"
        "\xf0\x9f\x91\xa7\xf0\x9f\x87\xa9\xf0\x9f\x87\xaa");
    // Z, o, ë, the space, the family and the flag make six, although the text holds twelve code
    // points. A limit of ten code points would have cut off the flag and left five, so the field's
    // limit has to count the same way as the counter.
    frames(1);
    EXPECT_EQ(text(counter), "6/10");
    // The field stops at ten characters.
    set_name("Maximilianus");
    frames(1);
    EXPECT_EQ(text(counter), "10/10");
    set_age(9.0f);
    done();
    // The twelve typed letters were cut in the field, so the store gets the same ten the counter
    // reported.
    EXPECT_EQ(prefs().get_string("name"), "Maximilian");
}

TEST_F(Onboarding, CompletedOnboardingStaysClosedAtTheNextStart) {
    first_run(2);
    load(scenes::kMainMenu);
    set_age(7.0f);
    frames(1);
    done();
    // Loading again with the same store stands for the next start: the completion key written by
    // the press keeps the panel closed, and the stored 10 comes back as 7 in the caption.
    load(scenes::kMainMenu);
    EXPECT_FALSE(panel_open());
    EXPECT_EQ(look::get_int(onboarding(), "x"), 0);
    frames(1);
    EXPECT_EQ(prefs().get_int("spalter"), 10);
    EXPECT_EQ(text("Canvas/Profile/ChangeAge/Text"), "Change Age (7)");
}

TEST_F(Onboarding, LeavingBeforeDoneForgetsTheMovedSlider) {
    first_run(2);
    load(scenes::kMainMenu);
    set_age(12.0f);
    // Reloads without pressing done. The 12 must not carry over: the press below is treated as if
    // no age was chosen, so it plays the hint and leaves completion unset.
    load(scenes::kMainMenu);
    EXPECT_TRUE(panel_open());
    frames(1);
    done();
    EXPECT_FALSE(prefs().has("anfang3"));
    EXPECT_EQ(look::animator_state(hint()), "alter");
}

TEST_F(Onboarding, EnglishCaptionsOutsideGerman) {
    const std::pair<const char*, const char*> captions[] = {
        {"Canvas/Menu/Start/Text", "PLAY"},
        {"Canvas/Menu/Sprache/Text", "Change Language"},
        {"Canvas/Reset/Text", "Reset data"},
        {"Canvas/Sure/Card/Yes/Text", "YES"},
        {"Canvas/Sure/Card/No/Text", "NO"},
        {"Canvas/Sure/Card/Question", "Reset all data?"},
        {"Canvas/Menu/Daily/Text", "Daily Challenge"},
        {"Canvas/Onboarding/Card/AgeRow/Altert", "AGE:"},
        {"Canvas/Onboarding/Card/Nutzungsbedingungen", "By continuing you accept the"},
        {"Canvas/Onboarding/Card/Nutz2", "terms of use"},
        {"Canvas/Onboarding/Card/Spielername", "Your name"},
        {"Canvas/Onboarding/Card/HierEingeben", "Type it here"},
    };
    for (int sprache : {2, 5, 10}) {
        prefs().clear();
        first_run(sprache);
        load(scenes::kMainMenu);
        // The other-language artwork goes onto the image every frame.
        look::set_string(onboarding(), "sprite", "trophy");
        frames(1);
        for (const auto& [path, caption] : captions) {
            // Russian has its own name captions; every other caption of the table is English.
            if (sprache == 5 && std::string(path).find("Card/Spielername") != std::string::npos) {
                EXPECT_EQ(text(path), "Твоё имя");
                continue;
            }
            if (sprache == 5 && std::string(path).find("HierEingeben") != std::string::npos) {
                EXPECT_EQ(text(path), "Введи здесь");
                continue;
            }
            EXPECT_EQ(text(path), caption) << path << " sprache " << sprache;
        }
        EXPECT_EQ(look::sprite(*look::get_object(onboarding(), "image")), "trophy");
    }
}

TEST_F(Onboarding, GermanKeepsTheScenesCaptions) {
    const std::pair<const char*, const char*> captions[] = {
        {"Canvas/Menu/Start/Text", "SPIELEN"},
        {"Canvas/Menu/Sprache/Text", "Sprache ändern"},
        {"Canvas/Reset/Text", "Daten zurücksetzen"},
        {"Canvas/Sure/Card/Yes/Text", "JA"},
        {"Canvas/Sure/Card/No/Text", "NEIN"},
        {"Canvas/Sure/Card/Question", "Alle Daten zurücksetzen?"},
        {"Canvas/Menu/Daily/Text", "Tägliche Aufgabe"},
        {"Canvas/Onboarding/Card/Title", "Willkommen!"},
        {"Canvas/Onboarding/Card/AgeRow/Altert", "ALTER:"},
        {"Canvas/Onboarding/Card/Nutzungsbedingungen", "Wenn du weitermachst, akzeptierst du die"},
        {"Canvas/Onboarding/Card/Nutz2", "Nutzungsbedingungen"},
        {"Canvas/Onboarding/Card/Spielername", "Dein Name"},
        {"Canvas/Onboarding/Card/HierEingeben", "Hier eingeben"},
    };
    first_run(1);
    load(scenes::kMainMenu);
    // Sets the same artwork name as the English test, but here the image must keep "medal" after
    // three frames, which shows that German skips the per-frame replacement.
    look::set_string(onboarding(), "sprite", "trophy");
    frames(3);
    for (const auto& [path, caption] : captions) EXPECT_EQ(text(path), caption) << path;
    EXPECT_EQ(look::sprite(*look::get_object(onboarding(), "image")), "medal");
}

TEST_F(Onboarding, NamePanelStoresTheNameThenAsksForTheWholeAgeRange) {
    first_run(2);
    prefs().set_int("anfang3", 2);
    load(scenes::kMainMenu);
    EXPECT_FALSE(panel_open());
    object("Canvas/NamePanel").set_active(true);
    // The text goes into the input on the onboarding card, whose panel is still closed; the name
    // panel's button takes the name from there.
    type("Lea");
    frames(1);
    press("Canvas/NamePanel/Card/Weiter");
    EXPECT_EQ(prefs().get_string("name"), "Lea");
    EXPECT_FALSE(object("Canvas/NamePanel").active_self());
    EXPECT_TRUE(panel_open());
    // With the maximum at 99, the largest age that can be stored is 99 + 3 = 102.
    EXPECT_EQ(look::slider_max(slider()), 99.0f);
    EXPECT_EQ(look::get_int(onboarding(), "x"), 1);
}

}  // namespace
