/*
 * Fits the current child's chip into a main menu that is already built. The title is looked up by
 * name, made smaller and moved left, and a pressable panel with picture, name and hint goes on the
 * same root. Without a family or a current child it returns before anything is touched.
 */
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/Family.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/state/Progress.h"
#include "scenes/Art.h"
#include "scenes/Catalogue.h"
#include "scenes/Kit.h"
#include "scenes/Picker.h"
#include "scenes/PlayerNames.h"
#include "scenes/Texts.h"

namespace scenes {

void add_player_switch(engine::Scene& scene, engine::Object& root) {
    engine::Engine& e = scene.engine();
    engine::Family* family = e.family();
    if (family == nullptr || !family->current()) return;
    const engine::Child& child = *family->current();
    // The title moves over to make room for the player's line beside it.
    if (engine::Object* title = root.find("Title")) {
        // Centred at -650 and 520 wide, the title ends at -390; the chip below starts at -130 -
        // 200 = -330, which leaves 60 units between them.
        title->set_local_position({-650, -400, 0});
        title->set_size({520, 150});
        if (auto* label = title->get<engine::Label>()) label->set_font_size(100.0f);
    }
    auto& chip =
        kit::panel(scene, root, "Player", {-130, -410}, {400, 160}, kit::palette::white, 40.0f);
    chip.get<engine::Image>()->set_shadow(8.0f);
    chip.add<engine::Button>().on_press([&e] { e.scenes().load(kPicker); });
    // Keeps the array index below in range: with N pictures, a stored -1 becomes 0 and a stored N
    // becomes N - 1.
    const int pic = std::clamp(child.picture, 0, engine::Family::pictures - 1);
    kit::picture(scene, chip, "Picture", art::child_pictures[pic], {-125, 0}, {130, 130});
    // A child with no name in the registry takes the one from the preferences; if that is empty
    // too, shown_name() gives "?".
    const std::string name =
        child.name.empty() ? e.prefs().get_string(game::keys::name) : child.name;
    auto& shown = kit::label(scene, chip, "Name", shown_name(name), {65, -28}, {250, 70}, 44.0f,
                             kit::palette::ink);
    shown.set_align(engine::Align::Left);
    auto& hint = kit::label(scene, chip, "Switch", texts::switch_player.de, {65, 38}, {250, 50},
                            28.0f, engine::Color::rgb(52, 58, 92));
    hint.set_align(engine::Align::Left);
    hint.set_bold(false);
    translate(hint, texts::switch_player);
}

}  // namespace scenes
