/*
 * Steps the pressed glow of buttons and tells how long glows and carets will stay as they are;
 * both functions read pressed_glow, so the wait reflects the last run-down.
 */
#include "engine/render/ControlClock.h"

#include <algorithm>
#include <limits>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/ControlShapes.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace engine::render {

bool run_down_glow(const Scene& scene, float dt) {
    bool glowing = false;
    scene.each<Button>([dt, &glowing](Button& b) {
        if (b.pressed_glow > 0.0f) {
            b.pressed_glow = std::max(0.0f, b.pressed_glow - dt);
            // A glow that ends is a change the focus ring watches for.
            if (b.pressed_glow <= 0.0f) b.tell_watchers();
        }
        // Read after the subtraction, so a glow that ends in this call no longer counts: 0.05 left
        // with dt 0.1 gives 0 and false.
        glowing = glowing || b.pressed_glow > 0.0f;
    });
    return glowing;
}

double controls_wait(const Scene& scene, double clock_seconds) {
    bool glowing = false;
    scene.each<Button>([&glowing](const Button& b) { glowing = glowing || b.pressed_glow > 0.0f; });
    // A running glow outranks a caret's later blink.
    if (glowing) return 0.0;
    for (const InputField* field : scene.all<InputField>()) {
        if (field->focused && field->enabled() && field->object().active_in_hierarchy()) {
            return next_blink(clock_seconds);
        }
    }
    return std::numeric_limits<double>::infinity();
}

}  // namespace engine::render
