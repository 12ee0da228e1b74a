/*
 * Clamps a requested scroll position to 0 to 1, ignores NaN, and reports only a position that
 * really moved.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/core/Looks.h"

namespace engine {

void ScrollView::set_vertical_position(float p) {
    if (std::isnan(p)) return;
    const float moved = p < 0.0f ? 0.0f : (p > 1.0f ? 1.0f : p);
    if (moved == m_position) return;
    m_position = moved;
    Looks::changed();
    tell_watchers();
}

}  // namespace engine
