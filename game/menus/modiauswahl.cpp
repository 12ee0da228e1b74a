/*
 * Fills the mode selection screen once at scene start and handles its two exits. The start hook
 * reads language, age and star totals from the preference store and writes them into the labels;
 * nothing here refreshes them later. A chosen mode travels to the level map through the store, not
 * as an argument of the scene load.
 */
#include "game/menus/modiauswahl.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Numbers.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Label.h"
#include "game/shell/istablet.h"
#include "game/state/Progress.h"
#include "game/state/SceneIndex.h"

namespace game {

namespace {

// A label the scene leaves unset is skipped, so one missing total does not stop the others.
void show_total(engine::PreferenceStore& prefs, engine::Label* label, const char* key) {
    if (label != nullptr) label->set_text(std::to_string(prefs.get_int(key)));
}

}  // namespace

void modiauswahl::declare(engine::Fields& fields) {
    fields.add("multi", multi, "the label of multiplication's star total");
    fields.add("add", add, "the label of addition's star total");
    fields.add("sub", sub, "the label of subtraction's star total");
    fields.add("divi", divi, "the label of division's star total");
    fields.add("pot", pot, "the label of the squares' star total");
    fields.add("wur", wur, "the label of the square roots' star total");
    fields.add("gem", gem, "the label of the mixed mode's star total");
    fields.add("alter", alter, "the label of the player's age");
    fields.add("back2", back2, "the label of the back button");
    fields.add("tablet", tablet,
               "the device class of the scene, which says whether the tablet level map opens");
    fields.add("alter3", alter3, "the player's age: the stored age value minus 3");
    fields.op_int("auswahl", "stores the chosen mode and opens the level map for the device",
                  [this](std::int32_t m) { auswahl(m); });
    fields.op("back", "goes back to the main menu", [this] { back(); });
}

void modiauswahl::start() {
    auto& prefs = engine().prefs();
    // The store holds the age plus 3, as the onboarding writes it: a chosen age of 9 is stored as
    // 12 and becomes 9 again here.
    alter3 = engine::wrap_sub(prefs.get_int(keys::spalter), 3);
    // The age carries a number, so both languages are built here; the back caption keeps the
    // scene's German text.
    if (prefs.get_int(keys::sprache) == 1) {
        if (alter != nullptr) alter->set_text("ALTER:" + std::to_string(alter3));
    } else {
        // Every language number other than 1 lands here, not just one particular value.
        if (alter != nullptr) alter->set_text("AGE:" + std::to_string(alter3));
        if (back2 != nullptr) back2->set_text("Back to menu");
    }
    show_total(prefs, multi, "sternemulti");
    show_total(prefs, add, "sterneadd");
    show_total(prefs, sub, "sternesub");
    show_total(prefs, divi, "sternedivi");
    show_total(prefs, gem, "sternegem");
    show_total(prefs, pot, "sternepot");
    show_total(prefs, wur, "sternewur");
}

void modiauswahl::auswahl(std::int32_t modus) {
    // Stored before the load, because each level button of the map looks up its mode under this
    // key in its start hook and stays inert without a known one.
    engine().prefs().set_int(keys::modus, modus);
    // Only a linked component whose x is 2 selects the tablet map; a missing link or any other
    // value falls back to the phone map.
    const bool on_tablet = tablet != nullptr && tablet->x == 2;
    engine().scenes().load(on_tablet ? scene::kLevelMapTablet : scene::kLevelMapPhone);
}

void modiauswahl::back() {
    engine().scenes().load(scene::kMainMenu);
}

}  // namespace game
