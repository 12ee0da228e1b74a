#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "scenes/Catalogue.h"
#include "tests/scenes/support/MenuScenes.h"
#include "tests/support/Look.h"

namespace {

// A name typed with control characters (a NUL first, an escape code, line breaks) is stored
// and counted without them.
TEST_F(MenuScenes, ANameTypedWithControlCharactersIsStoredWithoutThem) {
    prefs().set_int("anfang", 2);
    prefs().set_int("sprache", 2);
    load(scenes::kMainMenu);
    auto& field = object("Canvas/Onboarding/Card/NameInput");
    ASSERT_TRUE(look::type(field, std::string("\0Mia\x1b[1m\r\n\xc2\x85", 11)));
    frames(1);
    EXPECT_EQ(look::input_text(field), "Mia[1m");
    EXPECT_EQ(text("Canvas/Onboarding/Card/Vonzehn"), "6/10");
    ASSERT_TRUE(look::set_slider_value(object("Canvas/Onboarding/Card/AgeRow/Slider"), 7.0f));
    frames(1);
    press("Canvas/Onboarding/Card/Fertig");
    EXPECT_EQ(prefs().get_string("name"), "Mia[1m");
}

}  // namespace
