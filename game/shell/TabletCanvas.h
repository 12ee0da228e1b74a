#pragma once

namespace engine {
class Object;
}  // namespace engine

namespace game {

/// Gives the canvas on root the tablet reference resolution 1024 x 768 on tablets (an ipad3
/// on root, pointing at it), for the screens that need no more of it.
void tablet_canvas(engine::Object& root);

}  // namespace game
