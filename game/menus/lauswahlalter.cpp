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
    fields.add("alter1", alter1);
    fields.add("alter2", alter2);
    fields.add("alter3", alter3);
    fields.add("alter", alter);
    fields.add("sprache", sprache);
    fields.add("b1", b1);
    fields.add("b2", b2);
    fields.add("b3", b3);
    fields.add("easy", easy);
    fields.add("middle", middle);
    fields.add("hard", hard);
}

void lauswahlalter::start() {
    auto& prefs = engine().prefs();
    alter = engine::wrap_sub(prefs.get_int(keys::spalter), 3);
    const std::string line =
        (sprache != nullptr ? sprache->endwort : std::string()) + std::to_string(alter);
    set_text(alter1, line);
    set_text(alter2, line);
    set_text(alter3, line);
    if (prefs.get_int(keys::sprache) == 1) return;
    set_text(b1, "Back to menu");
    set_text(b2, "Back to menu");
    set_text(b3, "Back to menu");
    set_text(easy, "Easy");
    set_text(middle, "Middle");
    set_text(hard, "Hard");
}

}  // namespace game
