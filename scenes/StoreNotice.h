#pragma once

namespace engine {
class Scene;
}  // namespace engine

namespace scenes {

/// Adds the banner that tells when progress cannot be saved to a scene (every scene gets it,
/// over everything else, hidden until there is something to tell).
void add_store_banner(engine::Scene& scene);

/// The screen a second copy of the game shows before it closes: Starsums is already running.
void build_already_running(engine::Scene& scene);

}  // namespace scenes
