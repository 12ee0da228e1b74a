/*
 * Switches play from one child's store to another's. The lookup by name ends in the overload that
 * takes a Child, which gets the lock and opens the new store before it changes anything, so a
 * refusal leaves the current child playing.
 */
#include "engine/core/Children.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/Family.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/StoreLock.h"

namespace engine {

std::string use_child(Engine& engine, const Child& child) {
    Family* family = engine.family();
    if (family == nullptr) return "there is no family here (the game plays on one store)";
    // Choosing the current child again succeeds at once, without asking for a second lock on the
    // store already in play.
    if (family->current() && family->current()->id == child.id) return std::string();
    const std::string path = family->store_path(child);
    auto lock = std::make_unique<StoreLock>(path);
    if (lock->state() == StoreLock::State::InUse) {
        return (child.name.empty() ? std::string("this child") : child.name) +
               " is playing in another window";
    }
    std::unique_ptr<PreferenceStore> store = PreferenceStore::open_file(path, engine.log());
    if (!store) return "cannot open the store " + path;
    // This must come before replace_prefs: it reads the store in use to name the outgoing child,
    // and afterwards that child would get the name held in the new store.
    name_child_from_store(engine);
    engine.replace_prefs(std::move(store));
    // The lock moves to the family, so it outlives this call.
    family->set_current(child, std::move(lock));
    family->touch(child.id);
    engine.log().info("Playing as child " + child.id);
    return std::string();
}

std::string use_child(Engine& engine, const std::string& name) {
    Family* family = engine.family();
    if (family == nullptr) return "there is no family here (the game plays on one store)";
    std::optional<Child> child = family->find(name);
    if (!child) return "no child is called \"" + name + "\" (known: " + child_names(engine) + ")";
    return use_child(engine, *child);
}

std::string child_names(Engine& engine) {
    std::string out;
    if (Family* family = engine.family()) {
        for (const Child& c : family->children()) {
            if (!out.empty()) out += ", ";
            out += c.name.empty() ? std::string("(no name yet)") : c.name;
        }
    }
    return out.empty() ? std::string("none") : out;
}

void name_child_from_store(Engine& engine) {
    Family* family = engine.family();
    if (family == nullptr || !family->current() || !family->current()->name.empty()) return;
    family->name_from_store(engine.prefs().get_string("name"));
}

}  // namespace engine
