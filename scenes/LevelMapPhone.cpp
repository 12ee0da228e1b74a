#include "scenes/Catalogue.h"
#include "scenes/Kit.h"
#include "scenes/LevelMap.h"
#include "scenes/Sumi.h"

namespace scenes {

// Phones are wide and small: the 35 levels of a tier fill the 1920 x 1080 canvas as a 7 x 5
// grid of wide buttons, each about a fingertip high on a 6-inch screen, with the tier arrows
// at the screen's edges.
void build_level_map_phone(engine::Scene& scene) {
    auto& root = kit::canvas(scene);
    LevelMapLayout L;
    L.area = {1920.0f, 1080.0f};
    L.slide = 2600.0f;
    L.columns = 7;
    L.tile = {200.0f, 150.0f};
    L.gap = {30.0f, 22.0f};
    L.grid_y = 60.0f;
    L.road = false;
    L.number_font = 72.0f;
    L.star_size = 44.0f;
    L.lock_size = 66.0f;
    L.header_y = -445.0f;
    L.header_height = 150.0f;
    L.title_font = 80.0f;
    L.small_font = 48.0f;
    L.back_size = {440.0f, 140.0f};
    L.arrow_size = {140.0f, 260.0f};
    build_level_map(scene, root, L);
    // Sumi waits in the corner left of the last row, clear of the tier arrow above it.
    mascot(scene, root, {-878, 410}, 150, MascotPose::Waiting);
}

}  // namespace scenes
