#include "game/shell/TabletCanvas.h"
#include "scenes/Catalogue.h"
#include "scenes/Kit.h"
#include "scenes/LevelMap.h"
#include "scenes/Sumi.h"

namespace scenes {

// Tablets are nearly square: on a tablet the canvas switches to a 1024 x 768 reference
// (ipad3), and the map is laid out inside that 4:3 area, so it fills a tablet screen and
// still sits centred and whole on a wide screen's 1920 x 1080 canvas. The levels follow a
// winding road, row after row, as on a map.
void build_level_map_tablet(engine::Scene& scene) {
    auto& root = kit::canvas(scene);
    game::tablet_canvas(root);

    LevelMapLayout L;
    L.area = {1024.0f, 768.0f};
    L.slide = 2000.0f;
    L.columns = 7;
    L.tile = {104.0f, 100.0f};
    L.gap = {20.0f, 22.0f};
    L.grid_y = 40.0f;
    L.road = true;
    L.number_font = 46.0f;
    L.star_size = 28.0f;
    L.lock_size = 44.0f;
    L.header_y = -318.0f;
    L.header_height = 92.0f;
    L.title_font = 52.0f;
    L.small_font = 32.0f;
    L.back_size = {250.0f, 66.0f};
    L.arrow_size = {62.0f, 180.0f};
    build_level_map(scene, root, L);
    // Sumi waits in the corner below the next-tier arrow, clear of the road of levels.
    mascot(scene, root, {469, 322}, 82, MascotPose::Waiting);
}

}  // namespace scenes
