/*
 * Turns reading aloud on or off through a stored preference and keeps a tick, the switch and a
 * neighbouring object in step with it. The state is not cached: an() asks the store and offered()
 * parses the age label on each call. start() sets up watches on both sources, and update() calls
 * show() only when the objects differ from them.
 */
#include "game/grown-ups/ReadAloudSwitch.h"

#include <cstdlib>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Label.h"
#include "game/speech/ReadAloud.h"
#include "game/speech/SpokenQuestion.h"
#include "game/state/Progress.h"
#include "game/state/SceneRefs.h"

namespace game {

void ReadAloudSwitch::declare(engine::Fields& fields) {
    fields.add("haken", haken, "the tick, shown while reading aloud is on");
    fields.add("text", text, "the switch's caption, said when it is switched on");
    fields.add("alter", alter,
               "the age label of a first-run card; the switch shows only for young children");
    fields.add("schalter", schalter, "the switch itself");
    fields.op("umschalten", "turns reading questions aloud on or off", [this] { umschalten(); });
}

bool ReadAloudSwitch::an() const {
    return read_aloud_on(engine().prefs());
}

bool ReadAloudSwitch::offered() const {
    // Without an age label the switch is always offered; with an empty one it stays hidden.
    if (alter == nullptr) return true;
    const std::string& shown = alter->text();
    if (shown.empty()) return false;
    char* end = nullptr;
    const long age = std::strtol(shown.c_str(), &end, 10);
    // An unmoved end pointer means no number was read, so such text hides the switch instead of
    // counting as age 0. Text after the number is ignored: "6 x" gives 6.
    return end != shown.c_str() && age <= youngest_offered;
}

float ReadAloudSwitch::neighbour_x() const {
    return offered() ? nachbar_x : 0.0f;
}

bool ReadAloudSwitch::shows_state() const {
    if (haken != nullptr && haken->active_self() != an()) return false;
    if (nachbar != nullptr && nachbar->local_position().x != neighbour_x()) return false;
    return schalter == nullptr || schalter->active_self() == offered();
}

void ReadAloudSwitch::show() {
    set_active(haken, an());
    set_active(schalter, offered());
    if (nachbar != nullptr) {
        engine::Vec3 at = nachbar->local_position();
        at.x = neighbour_x();
        nachbar->set_local_position(at);
    }
}

void ReadAloudSwitch::start() {
    watch_key(keys::read_aloud);
    if (alter != nullptr) watch(*alter);
    show();
}

void ReadAloudSwitch::update() {
    sleep();
    if (!shows_state()) show();
}

void ReadAloudSwitch::umschalten() {
    const bool on = !an();
    // Must be stored before show(), which reads the state back through an().
    engine().prefs().set_int(keys::read_aloud, on ? 1 : 0);
    show();
    if (on && text != nullptr) {
        engine().audio().say(speech_language(engine().prefs().get_int(keys::sprache)),
                             text->text());
    } else {
        // Also reached when switching on without a caption label.
        engine().audio().speech().stop();
    }
}

}  // namespace game
