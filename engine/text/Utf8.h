#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// Appends the UTF-8 bytes of one code point.
void append_utf8(std::string& out, std::uint32_t cp);

/// Text as it may stand in a line of a log or a message: bytes below 0x20, 0x7F, bytes above
/// 0x7E and the backslash appear as \xXX, so a stored key can neither break the line nor send
/// control codes to a terminal.
std::string printable_bytes(const std::string& text);

/// text without the bytes that are not valid UTF-8 and without control characters (U+0000 to
/// U+001F, U+007F, U+0080 to U+009F); every other character stays as it is.
std::string clean_text(const std::string& text);

}  // namespace engine
