#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

/// The console's `child` commands on the engine's family (the tokens as split by the console,
/// names as JSON string literals):
///   child add NAME [PICTURE]   ok: a new child with an empty store of its own
///   child use NAME             ok: the following commands and loaded scenes play on that
///                              child's store
///   child list                 the names in the picker's order, as a JSON array
///   child remove NAME          ok: the child's store is kept aside as removed-..., its entry goes
///   child rename NAME NEW      ok
///   child move NAME POSITION   ok: to that place in the order, from 0
///   child current              the name of the child playing (JSON), or null
///   child save NAME PATH       ok: a consistent copy of the child's store written to PATH
///   child import PATH NAME     ok: a new child whose progress is a checked copy of PATH
///   child replace NAME PATH    ok: the child's progress replaced by a checked copy of PATH
/// Returns the answer line; on failure returns nothing and sets why.
std::string child_command(engine::Engine& engine, const std::vector<std::string>& tokens,
                          std::string& why);

}  // namespace app
