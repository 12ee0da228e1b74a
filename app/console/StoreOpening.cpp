/*
 * Opens a store in a fixed order and hands it to the engine. open_store sets up the log file after
 * the folder it goes into, and takes the lock before the store file is touched, so a second copy
 * leaves without opening it. The lock starts in the returned StoreOpening, moves into the opened
 * store, and the store then moves into the engine. Only a lock in use elsewhere ends the work
 * early; a missing folder or log file is just reported.
 */
#include "app/console/StoreOpening.h"

#include "engine/core/Engine.h"
#include "engine/platform/Paths.h"
#include "engine/prefs/PreferenceStore.h"

namespace app {

std::string parent_dir(const std::string& path) {
    std::string::size_type slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    // For "/a" the slash is at 0 and the substr below would give an empty name, so the root is
    // answered here; "d/a" gives "d".
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

StoreOpening open_store(engine::Engine& engine, const StoreRequest& request,
                        const std::function<void(const std::string&)>& say) {
    StoreOpening out;
    out.data_dir = parent_dir(request.path);
    if (request.make_folder && !engine::ensure_directory(out.data_dir)) {
        say("cannot create the folder " + out.data_dir + " for the store");
    }
    // The log lines are for whoever looks into a problem later: a bounded file beside the store.
    if (request.log_file) {
        const std::string log_path = out.data_dir + "/starsums.log";
        if (!engine.log().open_file(log_path)) say("cannot write the log file " + log_path);
    }
    if (request.lock) {
        out.lock = std::make_unique<engine::StoreLock>(request.path);
        if (out.lock->state() == engine::StoreLock::State::InUse) {
            out.state = StoreOpening::State::InUse;
            return out;
        }
        if (out.lock->state() == engine::StoreLock::State::Unavailable) {
            engine.log().warning("No lock against a second copy of the game: " +
                                 out.lock->reason());
        }
    }
    // When unset, the echo stays as the caller had it.
    if (request.echo_while_opening) engine.log().set_echo(*request.echo_while_opening);
    if (auto store = engine::PreferenceStore::open_file(request.path, engine.log())) {
        // With request.lock off there is no lock object at all, and an Unavailable one is not
        // handed over.
        if (out.lock && out.lock->state() == engine::StoreLock::State::Held) {
            // A damaged file was moved aside: the lock goes to the fresh store in its place.
            if (!out.lock->locks(request.path)) {
                out.lock = std::make_unique<engine::StoreLock>(request.path);
            }
            store->keep_lock(std::move(out.lock));
        }
        engine.set_prefs(std::move(store));
        out.state = StoreOpening::State::Opened;
    } else {
        engine.prefs().set_no_file("no store file could be made at " + request.path);
        out.state = StoreOpening::State::InMemory;
    }
    return out;
}

}  // namespace app
