/*
 * Opens the family registry in a directory, hands it to the engine and then settles which child
 * plays, reporting a state and a message. The family goes to the engine before a child is looked
 * up, since the later steps work through the engine; an unknown or busy child therefore still
 * leaves the family set there. Without a name, the children are tried from the most recent player
 * on until one can be used.
 */
#include "app/console/FamilyOpening.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Children.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/history/AnswerHistory.h"
#include "engine/platform/DateTime.h"
#include "engine/prefs/Family.h"
#include "engine/prefs/PreferenceStore.h"

namespace app {

FamilyOpening open_family(engine::Engine& engine, const std::string& dir, const std::string& child,
                          bool pick) {
    FamilyOpening out;
    std::unique_ptr<engine::Family> family = engine::Family::open(dir, out.message);
    // The state is still its default, Failed, and the message is what the open call wrote.
    if (!family) return out;
    engine.set_family(std::move(family));
    // The local pointer is empty after the move, so the family is reached through its new owner.
    engine::Family& f = *engine.family();
    if (!child.empty()) {
        std::optional<engine::Child> c = f.find(child);
        if (!c) {
            out.state = FamilyOpening::State::UnknownChild;
            out.message =
                "no child is called \"" + child + "\" (known: " + engine::child_names(engine) + ")";
            return out;
        }
        // An empty text from use_child means the child now plays; otherwise the text is the reason
        // and becomes the message.
        out.message = engine::use_child(engine, *c);
        out.state =
            out.message.empty() ? FamilyOpening::State::Opened : FamilyOpening::State::InUse;
        return out;
    }
    if (!pick) {
        out.state = FamilyOpening::State::NoChild;
        return out;
    }
    if (f.add_first() != engine::Family::Result::Ok) {
        out.message = "cannot add a child to the family in " + dir;
        return out;
    }
    std::vector<engine::Child> children = f.children();
    // Counted after add_first, and kept even when the loop below finds nobody free.
    out.show_picker = children.size() > 1;
    // The child who played last plays on (the picker's texts speak that child's language);
    // one who plays in another window is passed over.
    std::stable_sort(children.begin(), children.end(),
                     [](const engine::Child& a, const engine::Child& b) {
                         return a.last_played > b.last_played;
                     });
    for (const engine::Child& c : children) {
        // Each try overwrites the message, so when all fail the last child's reason remains.
        out.message = engine::use_child(engine, c);
        if (out.message.empty()) {
            out.state = FamilyOpening::State::Opened;
            return out;
        }
    }
    out.state = FamilyOpening::State::InUse;
    return out;
}

}  // namespace app
