// The ways around the game carry a picture beside their word, so a child who cannot read yet
// still finds them.

#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "scenes/Art.h"
#include "scenes/Catalogue.h"
#include "tests/scenes/support/MenuScenes.h"
#include "tests/support/Look.h"

namespace {

// Walks one table of scene, button path and expected sprite, loading the scene anew for each row
// and checking the button's Icon and Text children as they stand after the load.
class Icons : public MenuScenes {};

TEST_F(Icons, TheWaysAroundCarryTheirPictures) {
    struct Case {
        int scene;
        const char* button;
        const char* sprite;
    };
    const Case cases[] = {
        {scenes::kMainMenu, "Canvas/Menu/Start", art::play},
        {scenes::kMainMenu, "Canvas/Menu/Sprache", art::globe},
        {scenes::kModeSelection, "Canvas/Back", art::home},
        {scenes::kLevelMapPhone, "Canvas/Tiers/Easy/Back", art::home},
        {scenes::kLevelMapTablet, "Canvas/Tiers/Hard/Back", art::home},
        {scenes::kPractice, "Canvas/Back", art::back_arrow},
        {scenes::kLevelRun, "Canvas/geschafft/LinksSlot/m1", art::home},
        {scenes::kLevelRun, "Canvas/geschafft/RechtsSlot/m3", art::again},
        {scenes::kLevelRun, "Canvas/geschafft/m5", art::next_arrow},
        {scenes::kLevelRun, "Canvas/lose/RechtsSlot/m3", art::again},
        {scenes::kMultiplicationRun, "Canvas/geschafft/m5", art::next_arrow},
    };
    // Stored before the first load, so a scene that reads these keys while loading finds them set.
    prefs().set_int("anfang", 2);
    prefs().set_int("anfang3", 2);
    prefs().set_int("modus", 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // No level is played first: the buttons on the result panels are checked without waiting
        // for those panels to show.
        load(c.scene);
        engine::Object* icon = object(c.button).find("Icon");
        // Fatal because the icon is dereferenced next; a failure ends the whole test, leaving
        // later rows unchecked.
        ASSERT_NE(icon, nullptr);
        ASSERT_TRUE(look::has_image(*icon));
        EXPECT_EQ(look::sprite(*icon), c.sprite);
        // The word stays, beside the picture rather than under it.
        engine::Object* text = object(c.button).find("Text");
        ASSERT_NE(text, nullptr);
        // Compares the text's left edge with the icon's right edge, allowing under one unit of
        // overlap: an icon at -100, 40 wide, ends at -80, so a text 120 wide needs its x above
        // -21.
        EXPECT_GT(text->local_position().x - text->size().x / 2.0f,
                  icon->local_position().x + icon->size().x / 2.0f - 1.0f);
    }
}

}  // namespace
