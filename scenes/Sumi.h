#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

// Placing Sumi, the game's helper, on a screen, for the scene builders and tests that need no
// more of it than where it stands and which pose it shows (its component is scenes::Mascot,
// in scenes/Mascot.h).
namespace scenes {

class Mascot;

/// Sumi's poses: waiting, a hop of joy, "oops", cheering and comfort.
enum class MascotPose { Waiting, Happy, Oops, Cheering, Comforting };

/// Sumi at pos (canvas units from the parent's centre), size units high, drawn over what the
/// screen made before it. Returns its component.
Mascot& mascot(engine::Scene& scene, engine::Object& parent, engine::Vec2 pos, float size);
/// The same, taking pose at once (with its move).
Mascot& mascot(engine::Scene& scene, engine::Object& parent, engine::Vec2 pos, float size,
               MascotPose pose);

/// Watches the answer marks and result panels of a level run under root: happy on a tick,
/// "oops" on a cross, cheering on the won panel, comforting on the lost one.
void watch_run(Mascot& sumi, engine::Object& root);

/// The band of scenery of a mode's world along the bottom of the screen (modus as stored;
/// daily for the daily challenge's evening), behind everything else under root.
engine::Object& scenery(engine::Scene& scene, engine::Object& root, std::int32_t modus,
                        bool daily = false);

}  // namespace scenes
