// The whole way from the main menu to the next level with the keyboard alone: Tab and the
// arrows move the focus, Enter and Space press, Escape goes back, 1 to 4 answer.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Input.h"
#include "engine/ui/FocusRing.h"
#include "game/quiz/mmultip.h"
#include "scenes/Catalogue.h"
#include "tests/scenes/support/MenuScenes.h"

namespace {

using engine::Key;

class KeyboardPlay : public MenuScenes {
  protected:
    void key(Key k) {
        engine.input().queue_key(k);
        frames(1);
    }
    std::string focused() {
        engine::FocusRing* ring = scene().first<engine::FocusRing>();
        if (ring == nullptr || ring->focused() == nullptr) return "";
        std::string path = ring->focused()->name();
        for (engine::Object* a = ring->focused()->parent(); a != nullptr; a = a->parent()) {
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
    auto* run = scene().first<game::mmultip>();
    ASSERT_NE(run, nullptr);
    const Key digits[] = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4};
    for (int i = 0; i < 12 && !object("Canvas/geschafft").active_in_hierarchy(); ++i) {
        key(digits[run->h - 1]);
        frames(60);
    }
    ASSERT_TRUE(object("Canvas/geschafft").active_in_hierarchy());
    frames(240);
    ASSERT_TRUE(tab_to("Canvas/geschafft/m5"));
    key(Key::Enter);
    frames(2);
    ASSERT_EQ(active(), scenes::kLevelRun);
    EXPECT_EQ(scene().first<game::mmultip>()->level, 2);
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

}  // namespace
