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
    fields.add("x", x);
    fields.add("t1", t1);
    fields.add("v", v);
    fields.add("g", g);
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
