#pragma once

#include <string>

namespace engine {

class Engine;
struct Child;

/// Plays as child from now on: takes the lock on the child's store (refused while another
/// window plays as the same child), opens the store, commits the current one and puts the new
/// one in its place, and notes the time in the registry. Returns an empty text on success,
/// otherwise one line that says why nothing changed.
std::string use_child(Engine& engine, const Child& child);
/// The same for the child of that name; an unknown name lists the known ones.
std::string use_child(Engine& engine, const std::string& name);

/// The names of the family's children in order, comma-separated (for messages).
std::string child_names(Engine& engine);

/// A current child that has no name yet takes the name the store holds (the first-run card
/// stores it), so the picker and --child know it by that name.
void name_child_from_store(Engine& engine);

}  // namespace engine
