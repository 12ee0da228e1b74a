/*
 * Turns a slider position into a whole age, shows it and stores it on request. start() sets the
 * range and watches the slider, whose changes wake update(). fertig() stores the number that the
 * last update() left in alterzahl and does not read the slider again.
 */
#include "game/settings/changeage.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/platform/Numbers.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Slider.h"
#include "game/state/Progress.h"
#include "game/state/SceneRefs.h"

namespace game {

namespace {

// The stored age value is the chosen age plus this.
constexpr std::int32_t kAgeOffset = 3;

}  // namespace

void changeage::declare(engine::Fields& fields) {
    fields.add("slider", slider, "the age slider, 6 to 60");
    fields.add("alter", alter, "the label of the rounded slider value");
    fields.add("ändern", aendern, "the dialog's caption");
    fields.add("panel", panel, "the age dialog");
    fields.add("alterzahl", alterzahl, "the slider value rounded (halves to even): the age chosen");
    fields.add("sliderr", sliderr, "the slider value of the current frame");
    fields.op("fertig", "stores the chosen age and closes the dialog", [this] { fertig(); });
}

void changeage::start() {
    if (slider != nullptr) {
        watch(*slider);
        slider->set_min(kYoungest);
        slider->set_max(kOldest);
    }
    // Number 1 is German, for which the caption keeps the text it already has.
    if (engine().prefs().get_int(keys::sprache) != 1) set_text(aendern, "Change age");
}

void changeage::update() {
    sleep();
    if (slider != nullptr) sliderr = slider->value();
    // Halves go to the even neighbour: 10.5 gives 10 and 11.5 gives 12.
    alterzahl = engine::round_half_even(sliderr);
    set_text(alter, std::to_string(alterzahl));
}

void changeage::fertig() {
    // The stored number is 3 above the one shown: age 10 is written as 13.
    engine().prefs().set_int(keys::spalter, engine::wrap_add(alterzahl, kAgeOffset));
    hide(panel);
}

}  // namespace game
