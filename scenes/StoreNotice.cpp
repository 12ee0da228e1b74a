/*
 * Builds two pieces of screen about the progress store: the banner for a store that cannot save,
 * and the screen a second copy of the game shows. The banner's card and its four labels start
 * hidden, and their addresses go into game::StoreBanner, so that component can switch them later.
 * Labels are created with the German text and then given to translate with the whole entry.
 */
#include "scenes/StoreNotice.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/settings/systemlanguage.h"
#include "game/shell/StoreBanner.h"
#include "scenes/Art.h"
#include "scenes/Kit.h"
#include "scenes/Texts.h"
#include "scenes/Words.h"

namespace scenes {

void add_store_banner(engine::Scene& scene) {
    using namespace kit::palette;
    // A root of its own, laid out in the screen's canvas units, so it lies over every screen
    // along the bottom edge.
    engine::Object& root = scene.create("StoreNotice");
    auto& banner = root.add<game::StoreBanner>();
    engine::Object& card = kit::panel(scene, root, "Banner", {0, 466}, {1560, 140},
                                      engine::Color::rgb(38, 42, 78, 240));
    banner.banner = &card;
    // The handler keeps a reference to the banner component, not a copy, so that component has to
    // outlive the button on the card.
    card.add<engine::Button>().on_press([&banner] { banner.dismiss(); });
    // One row ties an object name, a text and the component's field together. The labels share one
    // place on the card, so two active at once would overlap.
    const struct {
        const char* name;
        const Words& words;
        engine::Object** field;
    } texts[] = {{"ReadOnly", texts::store_read_only, &banner.read_only},
                 {"DiskFull", texts::store_disk_full, &banner.disk_full},
                 {"Locked", texts::store_locked, &banner.locked},
                 {"NoFile", texts::store_no_file, &banner.no_file}};
    for (const auto& t : texts) {
        auto& label = kit::label(scene, card, t.name, t.words.de, {0, 0}, {1500, 128}, 34, white);
        translate(label, t.words);
        *t.field = &label.object();
        label.object().set_active(false);
    }
    card.set_active(false);
}

void build_already_running(engine::Scene& scene) {
    using namespace kit::palette;
    auto& root = kit::canvas(scene);
    // The language comes from the device: this copy reads no store.
    root.add<game::systemlanguage>();
    auto& board = kit::panel(scene, root, "Card", {0, -10}, {1400, 620}, white);
    kit::picture(scene, board, "Star", art::star, {0, -170}, {200, 200});
    auto& title = kit::label(scene, board, "Title", texts::already_running.de, {0, 30}, {1300, 130},
                             84, grape);
    translate(title, texts::already_running);
    auto& hint =
        kit::label(scene, board, "Hint", texts::closes_by_itself.de, {0, 170}, {1300, 80}, 44, ink);
    translate(hint, texts::closes_by_itself);
}

}  // namespace scenes
