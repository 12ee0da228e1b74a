#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace app {

/// What opening a family came to.
struct FamilyOpening {
    enum class State {
        /// The family is the engine's; a child's store is the engine's store.
        Opened,
        /// The family is the engine's, but no child plays yet (the console before `child use`).
        NoChild,
        /// --child named nobody; message lists the known names.
        UnknownChild,
        /// The child asked for (or, without one, every child) plays in another window.
        InUse,
        /// The registry cannot be opened or made; message says why.
        Failed,
    };
    State state = State::Failed;
    std::string message;
    /// More than one child: the game opens on the picker.
    bool show_picker = false;
};

/// Opens the family in dir for engine. With child, plays as that child (an unknown name or a
/// child playing elsewhere changes nothing). Without, when pick is set: a family with no
/// child yet gets its first one, and the child who played last (and is not playing in another
/// window) plays; when pick is not set no child plays yet.
FamilyOpening open_family(engine::Engine& engine, const std::string& dir, const std::string& child,
                          bool pick);

}  // namespace app
