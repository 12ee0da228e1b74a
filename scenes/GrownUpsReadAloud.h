#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace scenes {

/// The grown-ups' reading-aloud panel: a speaker button beside the back arrow (or the family's
/// control, so it is added after that) opens a dialog
/// with the switch "Read questions aloud" for this child and a line on what it does. The
/// screen's title moves over to make room.
void add_grown_ups_read_aloud(engine::Scene& scene, engine::Object& root);

}  // namespace scenes
