/*
 * Saves a numbered screenshot when the A key goes down; the key is checked once per update, after
 * which the component sleeps again.
 */
#include "game/shell/screenshots.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Input.h"
#include "engine/platform/Numbers.h"

namespace game {

void screenshots::declare(engine::Fields& fields) {
    fields.add("supersize", supersize, "how many times the screen's size a saved screenshot is");
    fields.add("_shotIndex", _shotIndex, "the number of the next screenshot of this scene");
}

void screenshots::update() {
    sleep();
    if (!engine().input().key_down(engine::Key::A)) return;
    // The file takes the number before it is advanced, so the first one is "Screenshot0.png" by
    // default.
    engine().save_screenshot("Screenshot" + std::to_string(_shotIndex) + ".png", supersize);
    _shotIndex = engine::wrap_add(_shotIndex, 1);
}

}  // namespace game
