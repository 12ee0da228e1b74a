// The whole way from the main menu to the next level with the keyboard alone: Tab and the
// arrows move the focus, Enter and Space press, Escape goes back, 1 to 4 answer.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Input.h"
#include "engine/prefs/PreferenceStore.h"
#include "scenes/Catalogue.h"
#include "tests/scenes/support/MenuScenes.h"
#include "tests/support/Look.h"

namespace {

using engine::Key;

class KeyboardPlay : public MenuScenes {
  protected:
    void key(Key k) {
        engine.input().queue_key(k);
        frames(1);
    }
    std::string focused() {
        engine::Object* on = look::focused(scene());
        if (on == nullptr) return "";
        std::string path = on->name();
        for (engine::Object* a = on->parent(); a != nullptr; a = a->parent()) {
            path = a->name() + "/" + path;
        }
        return path;
    }
    // Tabs until the focus is on path; false when it never gets there.
    bool tab_to(const std::string& path) {
        for (int i = 0; i < 120; ++i) {
            if (focused() == path) return true;
            key(Key::Tab);
        }
        return false;
    }
};

TEST_F(KeyboardPlay, MenuModeMapRunWonAndNextLevelWithKeysAlone) {
    prefs().set_int("anfang", 2);
    prefs().set_int("anfang3", 2);
    load(scenes::kMainMenu);
    frames(1);
    EXPECT_EQ(focused(), "");  // no ring until a key moves it
    ASSERT_TRUE(tab_to("Canvas/Menu/Start"));
    key(Key::Enter);
    ASSERT_EQ(active(), scenes::kModeSelection);

    // Escape goes back; the way forward again with the arrows and Space.
    frames(1);
    key(Key::Escape);
    ASSERT_EQ(active(), scenes::kMainMenu);
    frames(1);
    ASSERT_TRUE(tab_to("Canvas/Menu/Start"));
    key(Key::Space);
    ASSERT_EQ(active(), scenes::kModeSelection);
    frames(1);
    ASSERT_TRUE(tab_to("Canvas/Modes/Multiplication"));
    key(Key::Right);
    EXPECT_EQ(focused(), "Canvas/Modes/Addition");
    key(Key::Down);
    EXPECT_EQ(focused(), "Canvas/Modes/Roots");
    key(Key::Up);
    EXPECT_EQ(focused(), "Canvas/Modes/Addition");
    key(Key::Enter);
    ASSERT_EQ(active(), scenes::kLevelMapPhone);

    frames(1);
    ASSERT_TRUE(tab_to("Canvas/Tiers/Easy/Levels/1"));
    key(Key::Enter);
    ASSERT_EQ(active(), scenes::kLevelRun);
    frames(300);
    engine::Component* run = look::first(scene(), "mmultip");
    ASSERT_NE(run, nullptr);
    const Key digits[] = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4};
    for (int i = 0; i < 12 && !object("Canvas/geschafft").active_in_hierarchy(); ++i) {
        key(digits[look::get_int(*run, "h") - 1]);
        frames(60);
    }
    ASSERT_TRUE(object("Canvas/geschafft").active_in_hierarchy());
    frames(240);
    ASSERT_TRUE(tab_to("Canvas/geschafft/m5"));
    key(Key::Enter);
    frames(2);
    ASSERT_EQ(active(), scenes::kLevelRun);
    EXPECT_EQ(look::get_int(*look::first(scene(), "mmultip"), "level"), 2);
}

// A press by pointer or touch takes the keyboard's focus away, so the two never fight.
TEST_F(KeyboardPlay, APointerPressTakesTheFocusAway) {
    prefs().set_int("anfang", 2);
    prefs().set_int("anfang3", 2);
    load(scenes::kMainMenu);
    frames(1);
    ASSERT_TRUE(tab_to("Canvas/Menu/Start"));
    press("Canvas/Profile/ChangeAge");
    frames(1);
    EXPECT_EQ(focused(), "");
    // The keys take over again at once, inside the dialog that opened: what its dimmer covers
    // cannot be reached, and Escape closes it.
    ASSERT_TRUE(object("Canvas/AgeDialog").active_in_hierarchy());
    for (int i = 0; i < 8; ++i) {
        key(Key::Tab);
        EXPECT_EQ(focused().rfind("Canvas/AgeDialog/", 0), 0u) << focused();
    }
    key(Key::Escape);
    EXPECT_FALSE(object("Canvas/AgeDialog").active_in_hierarchy());
}

// A new player gets through the first-run card with the keyboard alone: the name field has
// the keys at once, Tab goes on to the age slider (which the arrows move), the terms link and
// done, Shift+Tab goes back; the age dialog then opens at the age just chosen.
TEST_F(KeyboardPlay, FirstStartNameAgeTermsAndDoneInTurn) {
    load(scenes::kMainMenu);
    frames(1);
    engine::Object& field = object("Canvas/Onboarding/Card/NameInput");
    EXPECT_TRUE(look::input_focused(field));
    ASSERT_TRUE(look::type(field, "Ada"));
    const std::string card = "Canvas/Onboarding/Card/";
    key(Key::Tab);
    EXPECT_EQ(focused(), card + "AgeRow/Slider");
    EXPECT_FALSE(look::input_focused(field));
    engine::Object& age = object(card + "AgeRow/Slider");
    key(Key::Right);
    key(Key::Right);
    key(Key::Up);
    key(Key::Left);
    EXPECT_EQ(look::slider_value(age), 8.0f);
    key(Key::Enter);  // Enter on a slider changes nothing
    EXPECT_EQ(look::slider_value(age), 8.0f);
    key(Key::Tab);
    EXPECT_EQ(focused(), card + "Nutz2");
    key(Key::Tab);
    EXPECT_EQ(focused(), card + "Fertig");
    // The speaker that reads the card (the offer to read questions aloud is for ages up to
    // six only, so it is not in the way at eight).
    key(Key::Tab);
    EXPECT_EQ(focused(), card + "KarteVorlesen");
    key(Key::Tab);
    EXPECT_EQ(focused(), card + "NameInput");
    EXPECT_TRUE(look::input_focused(field));
    key(Key::BackTab);
    EXPECT_EQ(focused(), card + "KarteVorlesen");
    key(Key::BackTab);
    EXPECT_EQ(focused(), card + "Fertig");
    key(Key::Enter);
    frames(1);
    EXPECT_FALSE(object("Canvas/Onboarding").active_in_hierarchy());
    EXPECT_EQ(prefs().get_int("spalter"), 11);
    EXPECT_EQ(prefs().get_string("name"), "Ada");

    // The change-age dialog built with the menu shows the age the card has just stored, and
    // neither opening it nor Enter on its slider moves it.
    ASSERT_TRUE(tab_to("Canvas/Profile/ChangeAge"));
    key(Key::Enter);
    frames(1);
    ASSERT_TRUE(object("Canvas/AgeDialog").active_in_hierarchy());
    EXPECT_EQ(text("Canvas/AgeDialog/Card/Badge/Alter"), "8");
    ASSERT_TRUE(tab_to("Canvas/AgeDialog/Card/Slider"));
    key(Key::Enter);
    ASSERT_TRUE(tab_to("Canvas/AgeDialog/Card/Fertig"));
    key(Key::Enter);
    frames(1);
    EXPECT_EQ(prefs().get_int("spalter"), 11);
    // The focus is back on the button that opened the dialog.
    EXPECT_EQ(focused(), "Canvas/Profile/ChangeAge");
}

// The reset dialog starts on NO and Escape means no; only a deliberate second Tab reaches
// YES. After the reset the first-run card has the keyboard again.
TEST_F(KeyboardPlay, TheResetDialogNeverStartsOnYes) {
    prefs().set_int("anfang", 2);
    prefs().set_int("anfang3", 2);
    prefs().set_int("spalter", 11);
    load(scenes::kMainMenu);
    frames(1);
    ASSERT_TRUE(tab_to("Canvas/Reset"));
    key(Key::Enter);
    frames(1);
    ASSERT_TRUE(object("Canvas/Sure").active_in_hierarchy());
    key(Key::Tab);
    EXPECT_EQ(focused(), "Canvas/Sure/Card/No");
    key(Key::Enter);
    frames(1);
    EXPECT_FALSE(object("Canvas/Sure").active_in_hierarchy());
    EXPECT_EQ(prefs().get_int("spalter"), 11);
    EXPECT_EQ(focused(), "Canvas/Reset");

    key(Key::Enter);
    frames(1);
    key(Key::BackTab);  // backwards too
    EXPECT_EQ(focused(), "Canvas/Sure/Card/No");
    key(Key::Escape);
    frames(1);
    EXPECT_FALSE(object("Canvas/Sure").active_in_hierarchy());
    EXPECT_EQ(prefs().get_int("spalter"), 11);

    key(Key::Enter);
    frames(1);
    key(Key::Tab);
    key(Key::Tab);
    EXPECT_EQ(focused(), "Canvas/Sure/Card/Yes");
    key(Key::Enter);
    frames(2);
    EXPECT_EQ(prefs().get_int("spalter"), 0);
    ASSERT_TRUE(object("Canvas/Onboarding").active_in_hierarchy());
    EXPECT_TRUE(look::input_focused(object("Canvas/Onboarding/Card/NameInput")));
    key(Key::Tab);
    EXPECT_EQ(focused(), "Canvas/Onboarding/Card/AgeRow/Slider");
}

// Escape closes every dialog of the main menu, the focus goes back to what opened it, and
// nothing behind a dialog takes the focus while it shows.
TEST_F(KeyboardPlay, EscapeClosesEveryDialogAndTheFocusGoesBack) {
    struct Case {
        const char* opener;
        const char* dialog;
    };
    const Case cases[] = {
        {"Canvas/Profile/ChangeAge", "Canvas/AgeDialog"},
        {"Canvas/LanguagePanel", "Canvas/Language"},
        {"Canvas/Lautstaerke", "Canvas/Volume"},
        {"Canvas/Reset", "Canvas/Sure"},
        {"Canvas/GrownUps", "Canvas/Gate"},
    };
    prefs().set_int("anfang", 2);
    prefs().set_int("anfang3", 2);
    prefs().set_float("volume", 0.4f);
    load(scenes::kMainMenu);
    frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        ASSERT_TRUE(tab_to(c.opener));
        key(Key::Enter);
        frames(1);
        ASSERT_TRUE(object(c.dialog).active_in_hierarchy());
        for (int i = 0; i < 12; ++i) {
            key(Key::Tab);
            ASSERT_EQ(focused().rfind(std::string(c.dialog) + "/", 0), 0u) << focused();
        }
        key(Key::Escape);
        frames(1);
        EXPECT_FALSE(object(c.dialog).active_in_hierarchy());
        EXPECT_EQ(focused(), c.opener);
        EXPECT_EQ(active(), scenes::kMainMenu);
    }
    EXPECT_EQ(prefs().get_float("volume"), 0.4f);
}

// On the daily screen Escape closes the prize board first, and only then leaves the screen.
TEST_F(KeyboardPlay, EscapeClosesTheDailyBoardBeforeLeaving) {
    prefs().set_int("anfang", 2);
    prefs().set_int("anfang3", 2);
    load(scenes::kDailyChallenge);
    frames(2);
    ASSERT_TRUE(object("Canvas/Board").active_in_hierarchy());
    key(Key::Escape);
    frames(1);
    EXPECT_FALSE(object("Canvas/Board").active_in_hierarchy());
    EXPECT_EQ(active(), scenes::kDailyChallenge);
    key(Key::Escape);
    for (int i = 0; i < 120 && active() == scenes::kDailyChallenge; ++i) frames(1);
    EXPECT_EQ(active(), scenes::kMainMenu);
}

// The won and lost panels: the first Tab lands on their own choices, never on the pause
// button behind them, and Escape leaves as their menu button does.
TEST_F(KeyboardPlay, ResultPanelsKeepTheFocusAndEscapeLeavesForTheMenu) {
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win ? "won" : "lost");
        prefs().set_int("anfang", 2);
        prefs().set_int("anfang3", 2);
        prefs().set_int("modus", 1);
        load(scenes::kLevelRun);
        frames(300);
        engine::Component* run = look::first(scene(), "mmultip");
        ASSERT_NE(run, nullptr);
        const char* panel = win ? "Canvas/geschafft" : "Canvas/lose";
        const Key digits[] = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4};
        for (int i = 0; i < 12 && !object(panel).active_in_hierarchy(); ++i) {
            const int right = look::get_int(*run, "h") - 1;
            key(digits[win ? right : (right + 1) % 4]);
            frames(60);
        }
        ASSERT_TRUE(object(panel).active_in_hierarchy());
        frames(240);
        key(Key::Tab);
        EXPECT_EQ(focused().rfind(std::string(panel) + "/", 0), 0u) << focused();
        key(Key::Escape);
        for (int i = 0; i < 300 && active() == scenes::kLevelRun; ++i) frames(1);
        EXPECT_EQ(active(), scenes::kMainMenu);
    }
}

}  // namespace
