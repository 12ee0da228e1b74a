#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace scenes {

/// The grown-ups' screen's "Pace and help" button and the panel it opens over the screen.
void add_pace_panel(engine::Scene& scene, engine::Object& root);

}  // namespace scenes
