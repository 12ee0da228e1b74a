// The main menu's settings: the age dialog, the music switch, the volume panel, the language
// panel with every language, the developer tools, the first-run hints and the notice of a
// page that could not be opened.

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/scenes/support/MenuScenes.h"
#include "tests/support/Look.h"

namespace {

class Settings : public MenuScenes {
  protected:
    // The first-run tests below set "anfang" alone and get the onboarding card; "anfang3" is what
    // makes the difference here. Nothing is cleared, so a test that needs an empty store does that
    // first.
    void returning_player(int sprache) {
        prefs().set_int("anfang", 2);
        prefs().set_int("anfang3", 2);
        prefs().set_int("sprache", sprache);
    }
    float slider_value(const std::string& path) { return look::slider_value(object(path)); }
    void set_slider(const std::string& path, float v) {
        // True does not mean the value was taken as it is: the slider accepts 3 and then shows 6,
        // the low end of its range.
        ASSERT_TRUE(look::set_slider_value(object(path), v)) << path;
    }
    // Every key with its type and value as text (the bits of a float, so NaN equals itself).
    std::vector<std::string> snapshot() {
        std::vector<std::string> out;
        for (const std::string& k : prefs().keys()) {
            const engine::PreferenceStore::Value* v = prefs().find(k);
            std::string line = k + "=";
            // The letter in front keeps the types apart: the number 1 becomes "i1" and the text
            // "1" becomes "s1", so a value stored again under another type shows up as a change.
            if (const float* f = std::get_if<float>(v)) {
                std::uint32_t bits = 0;
                // Copies the bytes instead of converting the number, so two floats match only if
                // they are the same bit for bit.
                std::memcpy(&bits, f, sizeof bits);
                line += "f" + std::to_string(bits);
            } else if (const std::int32_t* i = std::get_if<std::int32_t>(v)) {
                line += "i" + std::to_string(*i);
            } else if (const std::string* t = std::get_if<std::string>(v)) {
                line += "s" + *t;
            }
            out.push_back(line);
        }
        return out;
    }
    // The events since the last call that played a clip.
    std::vector<std::string> plays() {
        std::vector<std::string> out;
        // take() empties the list, so each call also throws away the events that are not plays and
        // the next call starts from nothing. The rfind at position 0 is a test for the prefix.
        for (const std::string& e : engine.events().take()) {
            if (e.rfind("play ", 0) == 0) out.push_back(e);
        }
        return out;
    }
};

TEST_F(Settings, TheAgeButtonOpensTheDialogWhichStoresTheRoundedAgePlusThree) {
    struct Case {
        float slider;
        int shown;
        int spalter;
    };
    // Halves go to the even neighbour; the slider holds 6 to 60.
    const Case cases[] = {{8.5f, 8, 11}, {7.5f, 8, 11},   {60.0f, 60, 63},
                          {3.0f, 6, 9},  {99.0f, 60, 63}, {12.4f, 12, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slider);
        prefs().clear();
        returning_player(2);
        // No case stores 20, so any write before the press on done would be seen.
        prefs().set_int("spalter", 20);
        load(scenes::kMainMenu);
        EXPECT_FALSE(object("Canvas/AgeDialog").active_self());
        press("Canvas/Profile/ChangeAge");
        EXPECT_TRUE(object("Canvas/AgeDialog").active_self());
        set_slider("Canvas/AgeDialog/Card/Slider", c.slider);
        // The badge follows the slider with the next frame.
        frames(1);
        EXPECT_EQ(text("Canvas/AgeDialog/Card/Badge/Alter"), std::to_string(c.shown));
        EXPECT_EQ(prefs().get_int("spalter"), 20) << "nothing stored before done";
        press("Canvas/AgeDialog/Card/Fertig");
        // Stored by the press itself: 8.5 rounds to 8 and gives 11, 12.4 rounds to 12 and gives
        // 15, and 99 is held at 60 and gives 63.
        EXPECT_EQ(prefs().get_int("spalter"), c.spalter);
        EXPECT_FALSE(object("Canvas/AgeDialog").active_self());
        // The caption on the profile catches up a frame later and shows the age without the added
        // three.
        frames(1);
        EXPECT_EQ(text("Canvas/Profile/ChangeAge/Text"),
                  "Change Age (" + std::to_string(c.shown) + ")");
    }
}

TEST_F(Settings, TheAgeDialogSpeaksGermanOrEnglishAndKeepsItsPosition) {
    returning_player(1);
    prefs().set_int("spalter", 11);
    load(scenes::kMainMenu);
    EXPECT_EQ(text("Canvas/AgeDialog/Card/Aendern"), "Alter ändern");
    press("Canvas/Profile/ChangeAge");
    set_slider("Canvas/AgeDialog/Card/Slider", 14.0f);
    press("Canvas/AgeDialog/Card/Close");  // closed without storing
    EXPECT_EQ(prefs().get_int("spalter"), 11);
    press("Canvas/Profile/ChangeAge");
    // Closing dropped nothing but the storing: the slider still stands at 14 in the same scene, so
    // done now stores 17 and the caption reads 14.
    EXPECT_EQ(slider_value("Canvas/AgeDialog/Card/Slider"), 14.0f);
    frames(1);
    press("Canvas/AgeDialog/Card/Fertig");
    frames(1);
    EXPECT_EQ(text("Canvas/Profile/ChangeAge/Text"), "Alter ändern(14)");

    // Only number 1 is German here. Another language (5) and numbers without a language (0 and 12)
    // fall back to English.
    for (int sprache : {2, 5, 0, 12}) {
        returning_player(sprache);
        load(scenes::kMainMenu);
        EXPECT_EQ(text("Canvas/AgeDialog/Card/Aendern"), "Change age") << sprache;
    }
}

TEST_F(Settings, AStrangeStoredAgeIsClampedOnTheSliderAndNotWritten) {
    // The first member says whether the key exists at all. INT_MIN is the hard one, as taking
    // three off it would overflow an int; 1000 lies plainly beyond the slider's 60.
    const std::pair<bool, int> cases[] = {
        {false, 0}, {true, -40}, {true, INT_MIN}, {true, INT_MAX}, {true, 1000}};
    for (const auto& [has, spalter] : cases) {
        SCOPED_TRACE(spalter);
        prefs().clear();
        returning_player(2);
        if (has) prefs().set_int("spalter", spalter);
        load(scenes::kMainMenu);
        press("Canvas/Profile/ChangeAge");
        frames(3);
        const float v = slider_value("Canvas/AgeDialog/Card/Slider");
        EXPECT_GE(v, 6.0f);
        EXPECT_LE(v, 60.0f);
        // For the absent key this makes sure that opening the dialog does not create it.
        EXPECT_EQ(prefs().has("spalter"), has);
        if (has) {
            EXPECT_EQ(prefs().get_int("spalter"), spalter);
        }
    }
}

TEST_F(Settings, TheMusicStartsWithTheChosenTrackAndTheButtonSwitchesFromTheStart) {
    returning_player(2);
    load(scenes::kMainMenu);
    // Loading the menu starts the music. Comparing the whole list also rules out a second clip
    // played beside it.
    EXPECT_EQ(plays(), std::vector<std::string>{"play music1"}) << "musik absent: audio1";
    EXPECT_EQ(text("Canvas/Musik/Text"), "Change music");
    // The button object itself carries the audio source. The reference holds only until the next
    // load, so the loop below no longer uses it.
    const engine::Object& source = object("Canvas/Musik");
    ASSERT_TRUE(look::has_audio_source(source));
    EXPECT_TRUE(look::audio_loops(source));

    press("Canvas/Musik");
    EXPECT_EQ(prefs().get_int("musik"), 2);
    EXPECT_EQ(look::audio_clip(source), engine::clips::music(2));
    EXPECT_EQ(plays(), std::vector<std::string>{"play music2"});
    // A second press returns from 2 to 1, so the button alternates between the two tracks and does
    // not count on.
    press("Canvas/Musik");
    EXPECT_EQ(prefs().get_int("musik"), 1);
    EXPECT_EQ(plays(), std::vector<std::string>{"play music1"});

    // Any number but 2 is the first track; German keeps the scene's caption.
    for (int musik : {2, 1, 0, 7, -1, INT_MAX}) {
        prefs().set_int("musik", musik);
        returning_player(1);
        load(scenes::kMainMenu);
        // Exactly one play for each load: plays() has already taken the events of the round
        // before.
        EXPECT_EQ(plays(), std::vector<std::string>{musik == 2 ? "play music2" : "play music1"});
        EXPECT_EQ(text("Canvas/Musik/Text"), "Musik ändern");
        EXPECT_EQ(prefs().get_int("musik"), musik) << "nothing written at the start";
    }
}

TEST_F(Settings, TheVolumePanelStoresItsSliderAndTheNextRunPlaysAtIt) {
    returning_player(2);
    // Stored before the load, because the menu takes its volume from the store as it starts.
    prefs().set_float("volume", 0.7f);
    load(scenes::kMainMenu);
    // The menu of a freshly started app plays at the stored volume, not at full volume.
    EXPECT_FLOAT_EQ(engine.audio().volume(), 0.7f);
    EXPECT_FALSE(object("Canvas/Volume").active_self());
    press("Canvas/Lautstaerke");
    EXPECT_TRUE(object("Canvas/Volume").active_self());
    EXPECT_FLOAT_EQ(slider_value("Canvas/Volume/Card/Slider"), 0.7f);
    set_slider("Canvas/Volume/Card/Slider", 0.2f);
    frames(2);
    // Moving the slider changes nothing in the store; only the press on done does.
    EXPECT_FLOAT_EQ(prefs().get_float("volume"), 0.7f);
    press("Canvas/Volume/Card/Fertig");
    EXPECT_FLOAT_EQ(prefs().get_float("volume"), 0.2f);
    EXPECT_FALSE(object("Canvas/Volume").active_self());
    frames(5);
    EXPECT_FLOAT_EQ(engine.audio().volume(), 0.7f) << "the menu's sound does not change";

    // The new value is heard from the next scene on, which reads the store as it loads.
    load(scenes::kLevelRun);
    EXPECT_FLOAT_EQ(engine.audio().volume(), 0.2f);
}

TEST_F(Settings, AStrangeStoredVolumeIsClampedOnTheSliderAndNotWritten) {
    struct Case {
        const char* what;
        float shown;
    };
    // Numbers are given as text and parsed below; the three words pick the special cases. "text"
    // puts a string under a key that is read as a float, and "absent" leaves the key out.
    const Case cases[] = {
        {"1.5", 1.0f}, {"-2", 0.0f}, {"nan", 0.0f}, {"text", 0.0f}, {"absent", 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prefs().clear();
        returning_player(2);
        const std::string what = c.what;
        if (what == "nan") {
            prefs().set_float("volume", std::numeric_limits<float>::quiet_NaN());
        } else if (what == "text") {
            prefs().set_string("volume", "loud");
        } else if (what != "absent") {
            prefs().set_float("volume", std::stof(what));
        }
        load(scenes::kMainMenu);
        // Taken after the load, so the comparison judges what opening the panel writes and not
        // what the menu does as it starts.
        const auto before = snapshot();
        press("Canvas/Lautstaerke");
        frames(3);
        EXPECT_FLOAT_EQ(slider_value("Canvas/Volume/Card/Slider"), c.shown);
        // Both bounds together also rule out NaN, since a comparison with NaN is false.
        EXPECT_GE(engine.audio().volume(), 0.0f);
        EXPECT_LE(engine.audio().volume(), 1.0f);
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_F(Settings, EveryLanguageIsOnePressAwayUnderItsOwnName) {
    struct Case {
        const char* button;
        const char* name;
        int number;
        const char* about;
    };
    // The button is the object's plain-letter name and the name is the caption on it. The numbers
    // are the ones the store holds and are not the position in the list: after 8 comes 11.
    const Case cases[] = {
        {"Deutsch", "Deutsch", 1, "Über Starsums"},
        {"English", "English", 2, "About Starsums"},
        {"Espanol", "Español", 3, "Acerca de Starsums"},
        {"Italiano", "Italiano", 4, "Info su Starsums"},
        {"Russkij", "Русский", 5, "О Starsums"},
        {"Portugues", "Português", 6, "Sobre Starsums"},
        {"Francais", "Français", 7, "À propos"},
        {"Turkce", "Türkçe", 8, "Starsums hakkında"},
        {"Svenska", "Svenska", 11, "Om Starsums"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        returning_player(13);  // counted past the last language by the profile's button
        load(scenes::kMainMenu);
        press("Canvas/LanguagePanel");
        const std::string button = std::string("Canvas/Language/Card/") + c.button;
        EXPECT_EQ(text(button + "/Text"), c.name);
        press(button);
        EXPECT_EQ(prefs().get_int("sprache"), c.number);
        // The press stores the number, and the frame lets the menu reload with the new texts. The
        // panel is closed afterwards because the fresh scene starts with it closed.
        frames(1);
        EXPECT_EQ(active(), scenes::kMainMenu);
        EXPECT_FALSE(object("Canvas/Language").active_self()) << "the menu was reloaded";
        EXPECT_EQ(text("Canvas/About/Text"), c.about);
        // The panel's caption has two forms only, German for number 1 and English for the rest,
        // unlike the about button, which differs for each language.
        EXPECT_EQ(text("Canvas/Language/Card/Caption"),
                  c.number == 1 ? "Sprache ändern" : "Change Language");
    }
    // The profile's language button still counts on without a wrap.
    returning_player(11);
    load(scenes::kMainMenu);
    press("Canvas/Menu/Sprache");
    EXPECT_EQ(prefs().get_int("sprache"), 12);
}

TEST_F(Settings, DeveloperToolsShowOnlyWithTheDeveloperOption) {
    returning_player(2);
    // A marker value: if it is still 40 after a press, the store was not wiped.
    prefs().set_int("xp0", 40);
    load(scenes::kMainMenu);
    // The tools must be missing from the scene altogether and not just hidden, as find() has to
    // return null.
    EXPECT_EQ(scene().find("Canvas/Profile/PlusXp"), nullptr);
    EXPECT_EQ(scene().find("Canvas/Profile/Wipe"), nullptr);
    // No press on the child's screen wipes the store (the reset asks first).
    std::vector<std::string> paths;
    // Paths are collected instead of pointers, because each load in the loop below replaces the
    // objects.
    for (const engine::Object* b : look::buttons(scene())) paths.push_back(b->path());
    for (const std::string& path : paths) {
        // Every press starts from a fresh menu, since the one before may have opened a panel or
        // left the scene.
        load(scenes::kMainMenu);
        press(path);
        frames(1);
        EXPECT_EQ(prefs().get_int("xp0"), 40) << path;
    }

    engine.settings().developer = true;
    // The option is read while the scene is built, so switching it on needs another load before
    // the tools appear.
    load(scenes::kMainMenu);
    EXPECT_NE(scene().find("Canvas/Profile/PlusXp"), nullptr);
    press("Canvas/Profile/Wipe");
    EXPECT_EQ(prefs().size(), 0u);
}

TEST_F(Settings, TheFirstRunCardTakesTypingAndHintsAtTheSliderInThePlayersLanguage) {
    prefs().set_int("anfang", 2);
    prefs().set_int("sprache", 5);
    load(scenes::kMainMenu);
    const engine::Object& field = object("Canvas/Onboarding/Card/NameInput");
    ASSERT_TRUE(look::has_input(field));
    EXPECT_TRUE(look::input_focused(field)) << "typing goes into the name at once";
    EXPECT_FALSE(object("Canvas/Onboarding/Card/AlterHinweis").active_self());

    // Pressing done with the age slider untouched has to be refused: the hint appears, the card
    // stays open and no key is added.
    const auto before = prefs().keys();
    press("Canvas/Onboarding/Card/Fertig");
    frames(1);
    EXPECT_TRUE(object("Canvas/Onboarding/Card/AlterHinweis").active_in_hierarchy());
    EXPECT_EQ(text("Canvas/Onboarding/Card/AlterHinweis"), "Передвинь ползунок на свой возраст!");
    EXPECT_EQ(prefs().keys(), before) << "nothing stored";
    EXPECT_TRUE(object("Canvas/Onboarding").active_self());

    // Moving the slider answers the hint.
    set_slider("Canvas/Onboarding/Card/AgeRow/Slider", 9.0f);
    // The hint goes away with the next frame after the slider moved, before done is pressed again.
    frames(1);
    EXPECT_FALSE(object("Canvas/Onboarding/Card/AlterHinweis").active_self());
    press("Canvas/Onboarding/Card/Fertig");
    // The same rule as in the age dialog: the chosen 9 is stored as 9 + 3 = 12.
    EXPECT_EQ(prefs().get_int("spalter"), 12);
}

TEST_F(Settings, TheTermsOfUseWordsOpenTheShippedTermsPage) {
    prefs().set_int("anfang", 2);
    engine.settings().web_address = "file:///opt/starsums/about.html";
    engine.settings().terms_address = "file:///opt/starsums/about.html#terms";
    load(scenes::kMainMenu);
    // Drops the events of the load, so the comparison after the press can be for the exact list.
    engine.events().take();
    press("Canvas/Onboarding/Card/Nutz2");
    EXPECT_EQ(engine.events().take(),
              std::vector<std::string>{"browser file:///opt/starsums/about.html#terms"});

    // Without a terms page of its own the about page serves; with neither, nothing opens.
    engine.settings().terms_address.clear();
    // No load in between: the addresses are looked up at the moment of the press, so the cleared
    // one takes effect at once.
    press("Canvas/Onboarding/Card/Nutz2");
    EXPECT_EQ(engine.events().take(),
              std::vector<std::string>{"browser file:///opt/starsums/about.html"});
    engine.settings().web_address.clear();
    press("Canvas/Onboarding/Card/Nutz2");
    EXPECT_TRUE(engine.events().take().empty());
}

// Stands for a system that cannot open a page: it reports failure for every address and does
// nothing else.
class FailingBrowser : public engine::Browser {
  public:
    bool open(const std::string&) override { return false; }
};

TEST_F(Settings, APageThatCannotBeOpenedSaysWhereItIs) {
    returning_player(1);
    engine.settings().web_address = "file:///opt/star%20sums/about.html";
    // The engine takes ownership of the browser, and it stays in place across the loads below.
    engine.set_browser(std::make_unique<FailingBrowser>());
    load(scenes::kMainMenu);
    EXPECT_FALSE(object("Canvas/LinkHinweis").active_self());
    press("Canvas/About");
    // The notice appears with the frame after the failed press.
    frames(1);
    EXPECT_TRUE(object("Canvas/LinkHinweis").active_self());
    // A local address is shown as a path a person can look up: the scheme in front is gone and
    // "%20" has become a space.
    EXPECT_EQ(text("Canvas/LinkHinweis/Card/Ort"), "/opt/star sums/about.html");
    EXPECT_EQ(text("Canvas/LinkHinweis/Card/Text"),
              "Die Seite ging nicht auf. Du findest sie hier:");
    press("Canvas/LinkHinweis/Card/Ok");
    EXPECT_FALSE(object("Canvas/LinkHinweis").active_self());
    // A failure of an earlier screen is not news on the next one.
    load(scenes::kMainMenu);
    frames(1);
    EXPECT_FALSE(object("Canvas/LinkHinweis").active_self());

    engine.settings().web_address = "https://example.org/starsums";
    // A web address is shown in full, scheme included, since it is of use only in that form.
    press("Canvas/About");
    frames(1);
    EXPECT_EQ(text("Canvas/LinkHinweis/Card/Ort"), "https://example.org/starsums");
}

}  // namespace
