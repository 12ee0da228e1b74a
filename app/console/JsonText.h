#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace app {

// The console writes strings as JSON string literals and reads them back the same way.
//
// Writing: `"` and `\` are escaped, \n \r \t \b \f get their short escapes, the other control
// characters (below 0x20, 0x7F, and U+0080 to U+009F) are written as \u00XX, and other valid
// UTF-8 is written as it is. A byte that is not part of valid UTF-8 is written as \xXX: that escape
// is not JSON, but it is the only way to show such a byte without losing it (stored strings may
// hold any bytes), and json_unquote reads it back as that very byte, so every string round-trips.
//
// Reading: the JSON escapes (\" \\ \/ \b \f \n \r \t \uXXXX, surrogate pairs joined into one
// code point) plus \xXX for a raw byte. A lone surrogate, a raw control character or an
// unknown escape makes the literal invalid. Other bytes are taken as they are.

/// Text as it may go to a terminal in one line: line breaks, tabs and the other control
/// characters as \n \r \t \u00XX, bytes that are not valid UTF-8 as \xXX, everything else
/// (JSON literals made by json_quote included) unchanged.
[[nodiscard]] std::string terminal_text(std::string_view text);

/// Text as a JSON string literal, quotes included.
[[nodiscard]] std::string json_quote(std::string_view text);

/// Reads literal, which must be exactly one string literal (quotes included). On failure
/// returns nullopt and, when why is given, the reason.
[[nodiscard]] std::optional<std::string> json_unquote(std::string_view literal,
                                                      std::string* why = nullptr);

/// The length of the valid UTF-8 sequence starting at text[i], or 0 when the bytes there are
/// not valid UTF-8 (overlong forms, surrogates and code points above U+10FFFF are invalid).
[[nodiscard]] std::size_t utf8_sequence_length(std::string_view text, std::size_t i);

}  // namespace app
