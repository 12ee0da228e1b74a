#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Label.h"
#include "game/shell/screenshots.h"
#include "game/shell/zurueck.h"
#include "scenes/Art.h"
#include "scenes/Catalogue.h"
#include "scenes/Kit.h"
#include "scenes/Texts.h"

namespace scenes {

// The daily challenge is not part of this version yet: the screen says so plainly and takes
// the player back to the main menu.
void build_daily_challenge(engine::Scene& scene) {
    using namespace kit::palette;
    auto& root = kit::canvas(scene);
    root.add<game::screenshots>();

    kit::picture(scene, root, "Cloud1", art::cloud, {-700, -380}, {440, 230},
                 engine::Color::rgb(255, 255, 255, 200));
    kit::picture(scene, root, "Cloud2", art::cloud, {720, -300}, {360, 190},
                 engine::Color::rgb(255, 255, 255, 180));

    auto& board = kit::panel(scene, root, "Card", {0, -10}, {1500, 820}, white);
    kit::picture(scene, board, "Calendar", art::calendar, {0, -270}, {220, 220});

    auto& title =
        kit::label(scene, board, "Title", "Tägliche Aufgabe", {0, -100}, {1400, 130}, 96, grape);
    translate(title, texts::daily_title);

    auto& soon = kit::label(scene, board, "Soon", "Kommt bald!", {0, 30}, {1400, 100}, 64, orange);
    translate(soon, texts::daily_soon);

    auto& note =
        kit::label(scene, board, "Note", "Die tägliche Aufgabe kommt in einer späteren Version.",
                   {0, 130}, {1420, 80}, 40, ink);
    translate(note, texts::daily_later);

    // The back button's handler needs the component first, so it lives on the card.
    auto& menu = board.add<game::zurueck>();
    auto& back = kit::button(
        scene, board, "Back", "Zurück zum Menü", {0, 290}, {760, 140}, grass,
        [&menu] { menu.menue(); }, 52);
    if (auto* caption = back.find("Text") ? back.find("Text")->get<engine::Label>() : nullptr) {
        translate(*caption, texts::back_to_menu);
    }
}

}  // namespace scenes
