#include "scenes/Catalogue.h"
#include "scenes/Kit.h"

namespace scenes {

// Minimal screen until its real layout lands.
void build_main_menu(engine::Scene& scene) {
    auto& root = kit::canvas(scene);
    kit::label(scene, root, "Title", "Main menu", {0, 0}, {1600, 200}, 96);
}

}  // namespace scenes
