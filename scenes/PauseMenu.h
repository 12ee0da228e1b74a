#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {
class AudioSource;
class Object;
class Scene;
}  // namespace engine

namespace game {
class pause;
}

namespace scenes {

/// What a run scene hands to its pause menu.
struct PauseParts {
    /// The run's controls, hidden while paused (the answer buttons).
    engine::Object* controls = nullptr;
    /// The run's background music, whose volume follows the menu's slider while paused.
    engine::AudioSource* music = nullptr;
    /// Panels during which there is no running level to pause: while one of them shows,
    /// Escape and the app going to the background leave the run alone.
    std::vector<engine::Object*> blockers;
};

/// Builds the pause menu of a run scene: a round pause button at button_pos on bar (the
/// run's top bar), the menu itself over the whole screen (hidden until opened: heading,
/// volume slider between a quiet and a loud button, keep playing and back to the menu), and
/// the run's keys: Escape opens and closes the menu, 1 to 4 press the answer buttons named
/// "Answer1" to "Answer4" while the menu is closed. Returns the menu's component.
game::pause& pause_menu(engine::Scene& scene, engine::Object& root, engine::Object& bar,
                        engine::Vec2 button_pos, const PauseParts& parts);

/// The pause menu of a practice scene: the same button, menu and Escape key, but its way out
/// ("Ueben") leads back to the practice screen without storing anything, as the scene's own
/// back arrow does, and it leaves the answer keys to the scene. The back arrow (back) hides
/// with the controls while paused. A crowded top bar may ask for a smaller button (its press
/// area still grows to a finger's size around it).
game::pause& practice_pause_menu(engine::Scene& scene, engine::Object& root, engine::Object& bar,
                                 engine::Vec2 button_pos, const PauseParts& parts,
                                 engine::Object* back, float button_size = 140.0f);

}  // namespace scenes
