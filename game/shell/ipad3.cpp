/*
 * Switches a canvas to a fixed reference resolution when the device counts as a tablet.
 * tablet_canvas() attaches the component and points it at its canvas; awake() then measures the
 * device and applies the resolution.
 */
#include "game/shell/ipad3.h"

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/platform/Device.h"
#include "engine/platform/Numbers.h"
#include "engine/ui/Canvas.h"
#include "game/shell/DeviceClass.h"
#include "game/shell/TabletCanvas.h"

namespace game {

void tablet_canvas(engine::Object& root) {
    // canvas is assigned only after add() returns, so awake() has to run later than that; with
    // canvas still null it would change nothing.
    root.add<ipad3>().canvas = &root;
}

void ipad3::declare(engine::Fields& fields) {
    fields.add("canvas", canvas, "the canvas that gets the tablet reference resolution");
}

float ipad3::DeviceDiagonalSizeInInches(engine::Engine& engine) {
    const float inches = device_class::diagonal_inches(engine.device().info());
    engine.log().debug("Getting device inches: " + engine::float_text(inches));
    return inches;
}

void ipad3::awake() {
    const auto& info = engine().device().info();
    if (!device_class::is_tablet(info, DeviceDiagonalSizeInInches(engine()))) return;
    if (canvas == nullptr) return;
    if (auto* scaler = canvas->get<engine::Canvas>()) {
        scaler->set_reference_resolution({1024.0f, 768.0f});
    }
}

}  // namespace game
