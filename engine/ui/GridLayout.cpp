/*
 * Centres a grid of equal cells on the object's origin and overwrites each child's local position
 * and size.
 */
#include "engine/ui/GridLayout.h"

#include "engine/core/Object.h"

namespace engine {

void GridLayout::apply() {
    const auto& kids = object().children();
    if (kids.empty() || columns < 1) return;
    int count = static_cast<int>(kids.size());
    int cols = count < columns ? count : columns;
    // Rounds up, so 7 children in 5 columns make (7 + 4) / 5 = 2 rows; the last starts at the left
    // edge.
    int rows = (count + columns - 1) / columns;
    float width = cols * cell.x + (cols - 1) * spacing.x;
    float height = rows * cell.y + (rows - 1) * spacing.y;
    for (int i = 0; i < count; ++i) {
        int r = i / columns;
        int c = i % columns;
        float x = -width / 2 + cell.x / 2 + c * (cell.x + spacing.x);
        float y = -height / 2 + cell.y / 2 + r * (cell.y + spacing.y);
        kids[i]->set_local_position(Vec3{x, y, 0.0f});
        kids[i]->set_size(cell);
    }
}

}  // namespace engine
