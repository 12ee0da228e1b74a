#pragma once

#include <string>

namespace engine {
struct FieldInfo;
}  // namespace engine

namespace app {

/// A component field as the console's `get` answers it: an integer in decimal, a float in its
/// shortest round-trip form, a bool `true`/`false`, a string as a JSON string literal, a
/// vector as its floats joined by commas, a label reference its text, a slider reference
/// `value/min/max`, any other reference `active`/`inactive`, an unset reference `null`.
/// raw leaves strings and label texts unquoted (what selector filters compare against).
/// The desktop inspector shows fields in the same words, so both read alike.
[[nodiscard]] std::string field_text(const engine::FieldInfo& field, bool raw = false);

}  // namespace app
