/*
 * Decides at scene start whether the device is a tablet, records the answer in x and adapts the
 * layout to it. awake() does all the work: it measures the diagonal, sets x, then picks the change
 * by scene index. Scenes other than the two named there get only the value of x.
 */
#include "game/shell/istablet.h"

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/platform/Device.h"
#include "engine/platform/Numbers.h"
#include "game/shell/DeviceClass.h"
#include "game/state/SceneIndex.h"

namespace game {

void istablet::declare(engine::Fields& fields) {
    fields.add("x", x, "2 when the device is a tablet");
    fields.add("t1", t1, "the panel hidden on tablets in the mode selection");
    fields.add("v", v, "the answer buttons, shrunk on tablets in a level run or a drill");
    fields.add("g", g, "the question card, shrunk on tablets in a level run or a drill");
}

float istablet::DeviceDiagonalSizeInInches(engine::Engine& engine) {
    const float inches = device_class::diagonal_inches(engine.device().info());
    engine.log().debug("Getting device inches: " + engine::float_text(inches));
    return inches;
}

void istablet::awake() {
    const auto& info = engine().device().info();
    if (device_class::is_tablet(info, DeviceDiagonalSizeInInches(engine()))) x = 2;

    const int scene_index = object().scene().index();
    // x is never reset to 0 here, so a 2 already set through the field counts as a tablet even if
    // the measurement disagrees.
    if (x != 2) return;
    if (scene_index == scene::kModeSelection) {
        if (t1 != nullptr) t1->set_active(false);
    } else if (scene_index == scene::kLevelRun) {
        const engine::Vec3 smaller{0.9f, 0.9f, 0.0f};
        if (v != nullptr) v->set_local_scale(smaller);
        if (g != nullptr) g->set_local_scale(smaller);
    }
}

}  // namespace game
