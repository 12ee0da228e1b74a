#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace scenes {

/// Builds the loading panel of a screen under canvas: a full-screen panel (inactive until a
/// load starts) with the caption "LADEN" ("LOADING" outside German), a progress bar and a
/// percentage label, and the loader that drives them with the arm value arm (2 takes the
/// loading requests of other screens, anything else leaves them alone).
///
/// Returns the object carrying the game::load component (named "Loader", drawn above the
/// rest of the screen); the panel is its child "LoadingPanel".
engine::Object& loading_panel(engine::Scene& scene, engine::Object& canvas, int arm);

}  // namespace scenes
