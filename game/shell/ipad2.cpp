/*
 * Puts one object into a fixed layout on notched screens: awake() applies it at scene start, and
 * the operation aendern does so on demand.
 */
#include "game/shell/ipad2.h"

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/platform/Device.h"
#include "game/shell/DeviceClass.h"

namespace game {

void ipad2::declare(engine::Fields& fields) {
    fields.add("b", b, "the object moved and shrunk out of the way of a notch");
    fields.op("aendern", "applies the notch layout to that object", [this] { aendern(); });
}

bool ipad2::HasNotch() const {
    return device_class::has_notch(engine().device().info());
}

void ipad2::awake() {
    if (HasNotch()) aendern();
}

void ipad2::aendern() {
    if (b == nullptr) return;
    // Both values are absolute, so applying the layout twice gives the same result.
    b->set_position({-0.0034f, 0.0029f, 10.0f});
    b->set_local_scale({0.6244398f, 0.3858261f, 0.0f});
}

}  // namespace game
