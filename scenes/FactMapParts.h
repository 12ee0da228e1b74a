#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

// The fact maps and the fact-set chooser, each an overlay with the button that opens it.
namespace scenes {

/// The child's map on the practice screen: a "My facts" button and its overlay, the × or the
/// + table in colours and stars.
void add_child_fact_map(engine::Scene& scene, engine::Object& root);

/// The grown-ups' "Facts" button and its overlay: the map with each fact's figures (a tap on
/// a fact shows its last answers) and the practice set, with its code.
void add_grown_up_facts(engine::Scene& scene, engine::Object& root);

}  // namespace scenes
