#pragma once

#include "engine/core/Math.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace scenes {

/// The measures of one level map layout, in canvas units. Both maps share one builder: three
/// tier panels of 35 level buttons each, side by side, slid into view by the tier animator.
struct LevelMapLayout {
    /// The area every tier panel is laid out in, centred on the canvas.
    engine::Vec2 area;
    /// Distance between the tier panels: far enough that a panel out of view stays out of
    /// view on the widest screens.
    float slide = 2600.0f;
    int columns = 7;
    engine::Vec2 tile;
    engine::Vec2 gap;
    /// Centre of the grid of level buttons, relative to the panel's centre.
    float grid_y = 0.0f;
    /// Odd rows run right to left along a road, as on a map (tablet); otherwise every row
    /// reads left to right (phone).
    bool road = false;
    float number_font = 60.0f;
    float star_size = 40.0f;
    float lock_size = 70.0f;
    float header_y = 0.0f;
    float header_height = 120.0f;
    float title_font = 72.0f;
    float small_font = 40.0f;
    engine::Vec2 back_size;
    engine::Vec2 arrow_size;
};

/// Builds the level map under canvas: tier panels with their level buttons, the tier
/// switcher, the tier labels, back buttons, the loading panel and the screenshot key.
void build_level_map(engine::Scene& scene, engine::Object& canvas, const LevelMapLayout& layout);

}  // namespace scenes
