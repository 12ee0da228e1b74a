/*
 * Adds a speaker button to the grown-ups' top bar and the dialog it opens, with the reading-aloud
 * switch, a line of explanation and a button that closes it. The speaker's place depends on which
 * other controls root already holds, so those must be added first. Both buttons work by switching
 * the same dimmer active or inactive.
 */
#include "scenes/GrownUpsReadAloud.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/grown-ups/ReadAloudSwitch.h"
#include "scenes/Art.h"
#include "scenes/Kit.h"
#include "scenes/ReadAloudParts.h"
#include "scenes/Texts.h"

namespace scenes {

namespace {

using engine::Color;
namespace palette = kit::palette;

constexpr Color kDim = Color::rgb(20, 24, 60, 170);

}  // namespace

void add_grown_ups_read_aloud(engine::Scene& scene, engine::Object& root) {
    // Beside the back arrow, or right of the other controls of the top bar's left (the
    // family's, the facts').
    float x = -690.0f;
    // The 90 is half of this button's width (70) plus a gap of 20. A control centred at -600 and
    // 300 wide ends at -450, giving x = -360 and a left edge at -430. A control that isn't found
    // leaves x as it is, and max keeps the rightmost result.
    for (const char* other : {"Family", "Fakten-Knopf"}) {
        if (engine::Object* o = root.find(other)) {
            x = std::max(x, o->local_position().x + o->size().x / 2.0f + 90.0f);
        }
    }
    // The dialog covers the screen, so presses beside its card reach nothing below.
    auto& dialog = kit::panel(scene, root, "VorlesenPanel", {0, 0}, {1920, 1080}, kDim, 0.0f);
    dialog.set_layer(50);
    auto& card = kit::panel(scene, dialog, "Card", {0, 0}, {1160, 460}, palette::white, 48.0f);
    card.get<engine::Image>()->set_shadow(14.0f);
    dialog.set_active(false);

    engine::Object* d = &dialog;
    auto& open = kit::button(scene, root, "Vorlesen", "", {x, -470}, {140, 140}, palette::sun,
                             [d] { d->set_active(true); });
    kit::picture(scene, open, "Icon", art::speaker, {0, 0}, {90, 90});

    run::read_aloud_switch(scene, card, "Schalter", {0, -120}, 900.0f);
    auto& line = kit::label(scene, card, "Erklaerung", texts::read_aloud_explained.de, {0, 10},
                            {1040, 60}, 32.0f, palette::ink);
    line.set_bold(false);
    translate(line, texts::read_aloud_explained);
    kit::button(
        scene, card, "Fertig", texts::done.de, {0, 140}, {460, 140}, palette::grass,
        [d] { d->set_active(false); }, 60.0f);
    // The path goes through the button to the "Text" child that kit::button makes for its caption.
    translate(*card.find("Fertig/Text")->get<engine::Label>(), texts::done);
}

}  // namespace scenes
