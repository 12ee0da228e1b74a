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

void show_total(engine::PreferenceStore& prefs, engine::Label* label, const char* key) {
    if (label != nullptr) label->set_text(std::to_string(prefs.get_int(key)));
}

}  // namespace

void modiauswahl::declare(engine::Fields& fields) {
    fields.add("multi", multi);
    fields.add("add", add);
    fields.add("sub", sub);
    fields.add("divi", divi);
    fields.add("pot", pot);
    fields.add("wur", wur);
    fields.add("gem", gem);
    fields.add("alter", alter);
    fields.add("back2", back2);
    fields.add("tablet", tablet);
    fields.add("alter3", alter3);
    fields.op_int("auswahl", [this](std::int32_t m) { auswahl(m); });
    fields.op("back", [this] { back(); });
}

void modiauswahl::start() {
    auto& prefs = engine().prefs();
    alter3 = engine::wrap_sub(prefs.get_int(keys::spalter), 3);
    // The age carries a number, so both languages are built here; the back caption keeps the
    // scene's German text.
    if (prefs.get_int(keys::sprache) == 1) {
        if (alter != nullptr) alter->set_text("ALTER:" + std::to_string(alter3));
    } else {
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
    engine().prefs().set_int(keys::modus, modus);
    const bool on_tablet = tablet != nullptr && tablet->x == 2;
    engine().scenes().load(on_tablet ? scene::kLevelMapTablet : scene::kLevelMapPhone);
}

void modiauswahl::back() {
    engine().scenes().load(scene::kMainMenu);
}

}  // namespace game
