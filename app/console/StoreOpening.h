#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/StoreLock.h"

namespace engine {
class Engine;
}

namespace app {

/// How a front end wants its store file opened.
struct StoreRequest {
    std::string path;
    /// Create the file's folder when it is missing.
    bool make_folder = false;
    /// Keep the log in starsums.log beside the store.
    bool log_file = false;
    /// Take the lock against a second copy on the same store (and step back when it is taken).
    bool lock = true;
    /// How the log echoes while the file is opened (its problems then reach the terminal).
    std::optional<engine::Log::Echo> echo_while_opening;
};

/// What opening the store came to.
struct StoreOpening {
    enum class State {
        /// The file is the engine's store.
        Opened,
        /// No file could be opened: the engine keeps an in-memory store that says so.
        InMemory,
        /// Another program holds the store's lock; nothing was opened.
        InUse,
    };
    State state = State::InMemory;
    /// The folder that holds the store.
    std::string data_dir;
    /// A lock that was not taken (or one taken for a store that could not be opened); a lock
    /// taken for the opened store lives with that store.
    std::unique_ptr<engine::StoreLock> lock;
};

/// Opens the store of request.path for engine: its folder (made when asked), the log file
/// beside it, the lock against a second copy, then the file itself, with an in-memory store
/// that names the failure in its place when the file cannot be opened. A folder or log file
/// that cannot be made is reported through say, one line each; the caller words what the
/// returned state means for its own user.
StoreOpening open_store(engine::Engine& engine, const StoreRequest& request,
                        const std::function<void(const std::string&)>& say);

/// The folder part of a file path ("." for a bare name).
std::string parent_dir(const std::string& path);

}  // namespace app
