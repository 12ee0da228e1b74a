#include "game/shell/ipadspotter.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/platform/Device.h"
#include "game/shell/DeviceClass.h"

namespace game {

void ipadspotter::declare(engine::Fields& fields) {
    fields.add("rt", rt, "the object stretched out of the way of a notch");
    fields.add("offsetMin", offsetMin,
               "offset of the object's lower-left corner from its parent's");
    fields.add("offsetMax", offsetMax,
               "offset of the object's upper-right corner from its parent's");
    fields.op("aendern", "applies the notch edges to that object", [this] { aendern(); });
}

bool ipadspotter::HasNotch() const {
    return device_class::has_notch(engine().device().info());
}

engine::Vec2 ipadspotter::parent_half_size() const {
    // A root object has no parent rectangle to stretch over; its anchors meet in one point.
    if (rt == nullptr || rt->parent() == nullptr) return {};
    const engine::Vec2 s = rt->parent()->size();
    return {s.x / 2.0f, s.y / 2.0f};
}

void ipadspotter::read_edges() {
    const engine::Vec2 half = parent_half_size();
    const engine::Vec3 pos = rt->local_position();
    const engine::Vec2 size = rt->size();
    // Object placement has y pointing down; edges are measured with y up.
    const float centre_up = -pos.y;
    offsetMin = {pos.x - size.x / 2.0f + half.x, centre_up - size.y / 2.0f + half.y};
    offsetMax = {pos.x + size.x / 2.0f - half.x, centre_up + size.y / 2.0f - half.y};
}

void ipadspotter::write_edges() {
    const engine::Vec2 half = parent_half_size();
    const float left = -half.x + offsetMin.x;
    const float right = half.x + offsetMax.x;
    const float bottom = -half.y + offsetMin.y;
    const float top = half.y + offsetMax.y;
    const engine::Vec3 pos = rt->local_position();
    rt->set_local_position({(left + right) / 2.0f, -(bottom + top) / 2.0f, pos.z});
    // Edges that cross over leave nothing to draw rather than a rectangle turned inside out.
    rt->set_size({std::max(0.0f, right - left), std::max(0.0f, top - bottom)});
}

void ipadspotter::awake() {
    if (rt != nullptr) read_edges();
    if (HasNotch()) aendern();
}

void ipadspotter::aendern() {
    if (rt == nullptr) return;
    // One coordinate at a time; the other coordinate of each corner stays as it was.
    offsetMin.x = -1044.255f;
    offsetMax.x = 1038.214f;
    offsetMax.y = -193.4909f;
    offsetMin.y = 193.0631f;
    write_edges();
}

}  // namespace game
