#pragma once

#include <string>
#include <vector>

namespace engine {
class Component;
}  // namespace engine

namespace app {

/// What the console's `describe` answers for one component: a line with its type and the
/// files that declare its names, then a line for each field (name, kind, current value and
/// meaning) and each operation (name, argument and meaning), in declaration order.
[[nodiscard]] std::vector<std::string> describe_component(engine::Component& component);

/// The glossary of the game as Markdown (docs/GLOSSARY.md): every component type the scenes
/// build, with each declared name, its kind, its meaning and its file, then every store key.
/// It builds every registered scene on a fresh engine (a phone and a tablet, a single player
/// and a family of two) to meet every type.
[[nodiscard]] std::string glossary_markdown();

}  // namespace app
