#pragma once

namespace engine {
class Scene;
}

// What a front end animates itself between the engine's frames: the pressed look of buttons,
// run down in real time, and the blink of a focused input field's caret.
namespace engine::render {

/// Runs down the pressed look of the scene's buttons by dt seconds; true while a button still
/// shows it. A look that ends tells the button's watchers (the focus ring follows it).
bool run_down_glow(const Scene& scene, float dt);

/// Seconds until one of those next changes at clock_seconds on the caret's clock: 0 while a
/// button's pressed look runs down, the next blink of a focused field's caret, infinity when
/// nothing moves.
[[nodiscard]] double controls_wait(const Scene& scene, double clock_seconds);

}  // namespace engine::render
