/*
 * Stores a language number and then loads the main menu, so that its captions are chosen anew. The
 * three switches differ only in the number they store: 1 for German, 2 for English, or the one the
 * caller passes.
 */
#include "game/settings/changelanguage.h"

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Label.h"
#include "game/state/Progress.h"
#include "game/state/SceneIndex.h"

namespace game {

void changelanguage::declare(engine::Fields& fields) {
    fields.add("sprache", sprache, "the caption of the language panel");
    fields.op("deutsch", "switches to German and reloads the main menu", [this] { deutsch(); });
    fields.op("englisch", "switches to English and reloads the main menu", [this] { englisch(); });
    fields.op_int("waehlen",
                  "switches to the language with the given number and reloads the main menu",
                  [this](std::int32_t n) { waehlen(n); });
}

void changelanguage::start() {
    // Number 1 alone keeps the caption as it stands; every other number gets the English text.
    if (engine().prefs().get_int(keys::sprache) == 1) return;
    if (sprache != nullptr) sprache->set_text("Change Language");
}

void changelanguage::deutsch() {
    // Stored before the load, because start hooks read the number to pick their captions.
    engine().prefs().set_int(keys::sprache, 1);
    engine().scenes().load(scene::kMainMenu);
}

void changelanguage::englisch() {
    engine().prefs().set_int(keys::sprache, 2);
    engine().scenes().load(scene::kMainMenu);
}

// The number is stored as given, so the button must pass one that the game knows.
void changelanguage::waehlen(std::int32_t language) {
    engine().prefs().set_int(keys::sprache, language);
    engine().scenes().load(scene::kMainMenu);
}

}  // namespace game
