#pragma once

#include <span>
#include <string_view>

// Every key the game reads or writes in a child's store, with what it means, in one place.
// A key built from parts is written as a pattern: <mode> is a mode suffix ("" for
// multiplication, "add", "divi", "sub", "pot", "wur", "gem"), <g> a global level number
// (1 to 105) and <g-1000> that number minus 1000. A test reads the sources and fails on a key
// literal that no entry here describes.
namespace game {

struct StoreKey {
    /// The key, or its pattern.
    const char* key;
    /// "int", "float" or "string" (or "file" for the one value kept beside the stores).
    const char* type;
    /// What the value means for the game, in one line.
    const char* meaning;
    /// The source file that names the key.
    const char* file;
};

/// The registry, grouped as the glossary lists it.
[[nodiscard]] std::span<const StoreKey> store_keys();

/// Whether an entry describes a key literal found in the sources: the key itself, a key that
/// fits a pattern, or a fixed part a pattern is built from ("levellos", "sternl").
[[nodiscard]] bool describes(const StoreKey& entry, std::string_view literal);

}  // namespace game
