#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace scenes {

/// The main menu's way to the grown-ups' screen: a small button and the parental gate it
/// opens (a dialog over the menu), added to the menu's root.
void add_grown_ups_entry(engine::Scene& scene, engine::Object& root);

}  // namespace scenes
