/*
 * Fills the labels of the three tier panels once at start. The age line is built from a translated
 * word and the stored age value and goes on every panel; the captions are then replaced with
 * English ones unless the language number is 1.
 */
#include "game/menus/lauswahlalter.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/platform/Numbers.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Label.h"
#include "game/language/sprache.h"
#include "game/state/Progress.h"
#include "game/state/SceneRefs.h"

namespace game {

void lauswahlalter::declare(engine::Fields& fields) {
    fields.add("alter1", alter1, "the age line of the easy tier panel");
    fields.add("alter2", alter2, "the age line of the middle tier panel");
    fields.add("alter3", alter3, "the age line of the hard tier panel");
    fields.add("alter", alter, "the player's age: the stored age value minus 3");
    fields.add("sprache", sprache, "the translation whose word starts each age line");
    fields.add("b1", b1, "the back button's label on the easy tier panel");
    fields.add("b2", b2, "the back button's label on the middle tier panel");
    fields.add("b3", b3, "the back button's label on the hard tier panel");
    fields.add("easy", easy, "the name of the easy tier");
    fields.add("middle", middle, "the name of the middle tier");
    fields.add("hard", hard, "the name of the hard tier");
}

void lauswahlalter::start() {
    auto& prefs = engine().prefs();
    // The stored value is 3 above the age shown: 10 gives 7.
    alter = engine::wrap_sub(prefs.get_int(keys::spalter), 3);
    // No space is put between word and number, so the translation has to end with one if it is
    // wanted. Without a translation the line is the number alone.
    const std::string line =
        (sprache != nullptr ? sprache->endwort : std::string()) + std::to_string(alter);
    set_text(alter1, line);
    set_text(alter2, line);
    set_text(alter3, line);
    // In language 1 the captions keep the text they already have. The age lines are set before
    // this return because they are needed in every language.
    if (prefs.get_int(keys::sprache) == 1) return;
    set_text(b1, "Back to menu");
    set_text(b2, "Back to menu");
    set_text(b3, "Back to menu");
    set_text(easy, "Easy");
    set_text(middle, "Middle");
    set_text(hard, "Hard");
}

}  // namespace game
