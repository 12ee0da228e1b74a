#include "game/settings/menueui.h"

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Slider.h"
#include "game/state/Progress.h"
#include "game/state/SceneRefs.h"

namespace game {

void menueui::declare(engine::Fields& fields) {
    fields.add("panel", panel, "the volume panel");
    fields.add("slider", slider, "the master volume slider");
    fields.op("settings", "opens the volume panel with the stored volume", [this] { settings(); });
    fields.op("close", "stores the slider's volume and closes the panel", [this] { close(); });
}

void menueui::settings() {
    // The slider clamps a stored value outside its range (or not a number) into what it shows.
    if (slider != nullptr) slider->set_value(engine().prefs().get_float(keys::volume));
    show(panel);
}

void menueui::close() {
    if (slider != nullptr) engine().prefs().set_float(keys::volume, slider->value());
    hide(panel);
}

}  // namespace game
