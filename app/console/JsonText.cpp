/*
 * Writes text as string literals or as terminal-friendly text, and reads literals back. Both
 * writers walk the input by UTF-8 sequence: utf8_sequence_length tells whether the bytes at a
 * position are valid, valid ones are copied whole, and a bad byte is escaped alone as \xXX before
 * the walk goes on at the next byte. The reader undoes each escape json_quote writes, so quoting
 * and unquoting gives back the same bytes, even ones that are not UTF-8.
 */
#include "app/console/JsonText.h"
#include "engine/text/Utf8.h"

#include <cstdint>

namespace app {

namespace {

const char kHex[] = "0123456789abcdef";

// High half first, always two digits: 0x0A gives "0a", which keeps the escapes at a fixed width
// for the reader.
void append_hex_byte(std::string& out, unsigned char b) {
    out += kHex[b >> 4];
    out += kHex[b & 0xF];
}

// Takes either letter case, although the writers use lower case only.
int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads n hex digits at text[i]; -1 when they are not all there.
long read_hex(std::string_view text, std::size_t i, std::size_t n) {
    // Checked first so that the loop cannot read past the end of a literal cut short.
    if (i + n > text.size()) return -1;
    long v = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const int d = hex_value(text[i + k]);
        if (d < 0) return -1;
        // Each digit shifts the earlier ones up by four bits: "1f" gives 1 * 16 + 15 = 31. Callers
        // ask for at most four digits, so a long cannot overflow and -1 stays free as the failure
        // value.
        v = v * 16 + d;
    }
    return v;
}

// U+0080 to U+009F (C2 80 to C2 9F): valid UTF-8, but control codes to some terminals.
bool is_c1_control(std::string_view text, std::size_t i, std::size_t n) {
    // Expects n from utf8_sequence_length: n == 2 guarantees that text[i + 1] exists and is at
    // least 0x80, so only the upper bound needs testing.
    return n == 2 && static_cast<unsigned char>(text[i]) == 0xC2 &&
           static_cast<unsigned char>(text[i + 1]) < 0xA0;
}

// The caller may pass null for why when only success matters; the empty optional lets a failure be
// returned in one statement.
std::optional<std::string> fail(std::string* why, const char* reason) {
    if (why) *why = reason;
    return std::nullopt;
}

}  // namespace

// Returns the length in bytes, 1 to 4, of the sequence starting at i, or 0 when it is invalid or
// cut off. i must be inside text, as the first byte is read unchecked.
std::size_t utf8_sequence_length(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b0 = byte(i);
    if (b0 < 0x80) return 1;
    std::size_t n = 0;
    std::uint32_t cp = 0;
    // Starts at 0xC2 because 0xC0 and 0xC1 could only begin overlong forms of ASCII. The mask
    // keeps the payload bits of the lead byte.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3;
        cp = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4;
        cp = b0 & 0x07;
    } else {
        // A continuation byte without a lead, 0xC0, 0xC1, or a byte above 0xF4.
        return 0;
    }
    if (i + n > text.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const unsigned char b = byte(i + k);
        if ((b & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode are not valid UTF-8.
    if ((n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) || cp > 0x10FFFF) return 0;
    if (cp >= 0xD800 && cp <= 0xDFFF) return 0;
    return n;
}

// Keeps text on one line and free of control codes, for output that is not quoted. Quotes and
// backslashes stay as they are, so the result cannot be turned back reliably: a line break and a
// typed backslash followed by n look alike.
std::string terminal_text(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const std::size_t n = utf8_sequence_length(text, i);
            if (n == 0) {
                // Only one byte is consumed, so a valid character right after the bad byte is
                // still recognised.
                out += "\\x";
                append_hex_byte(out, c);
                ++i;
            } else if (is_c1_control(text, i, n)) {
                out += "\\u00";
                append_hex_byte(out, static_cast<unsigned char>(text[i + 1]));
                i += n;
            } else {
                out.append(text.substr(i, n));
                i += n;
            }
            continue;
        }
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            out += "\\u00";
            append_hex_byte(out, c);
        } else {
            out += static_cast<char>(c);
        }
        ++i;
    }
    return out;
}

std::string json_quote(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const std::size_t n = utf8_sequence_length(text, i);
            if (n == 0) {
                out += "\\x";
                append_hex_byte(out, c);
                ++i;
            } else if (is_c1_control(text, i, n)) {
                out += "\\u00";
                append_hex_byte(out, static_cast<unsigned char>(text[i + 1]));
                i += n;
            } else {
                out.append(text.substr(i, n));
                i += n;
            }
            continue;
        }
        // Only bytes below 0x80 get here, each a whole character, so a single step forward is
        // enough.
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    out += "\\u00";
                    append_hex_byte(out, c);
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    out += '"';
    return out;
}

// Decodes one whole literal, from its opening quote to a closing quote that must be the last
// character. On failure it returns nothing and, when why is given, stores the reason; text decoded
// so far is dropped.
std::optional<std::string> json_unquote(std::string_view literal, std::string* why) {
    // The size test also refuses a lone quote, which would otherwise serve as both ends.
    if (literal.size() < 2 || literal.front() != '"') {
        return fail(why, "expected a string literal in double quotes");
    }
    std::string out;
    std::size_t i = 1;
    while (true) {
        if (i >= literal.size()) return fail(why, "unterminated string literal");
        const char c = literal[i];
        if (c == '"') {
            if (i + 1 != literal.size()) return fail(why, "text after the string literal");
            return out;
        }
        // The cast matters where char is signed: bytes from 0x80 up would be negative and be
        // refused as control characters.
        if (static_cast<unsigned char>(c) < 0x20) {
            return fail(why, "raw control character in a string literal");
        }
        if (c != '\\') {
            // Bytes from 0x80 up are copied without a UTF-8 check.
            out += c;
            ++i;
            continue;
        }
        if (i + 1 >= literal.size()) return fail(why, "unterminated string literal");
        const char e = literal[i + 1];
        i += 2;
        switch (e) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'x': {
                const long v = read_hex(literal, i, 2);
                if (v < 0) return fail(why, "bad \\x escape");
                out += static_cast<char>(v);
                i += 2;
                break;
            }
            case 'u': {
                long cp = read_hex(literal, i, 4);
                if (cp < 0) return fail(why, "bad \\u escape");
                i += 4;
                // A low surrogate is consumed together with its high one below, so one met here
                // stands alone.
                if (cp >= 0xDC00 && cp <= 0xDFFF) return fail(why, "lone low surrogate");
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    // A high surrogate only counts together with the low one after it.
                    if (i + 1 >= literal.size() || literal[i] != '\\' || literal[i + 1] != 'u') {
                        return fail(why, "lone high surrogate");
                    }
                    const long low = read_hex(literal, i + 2, 4);
                    // read_hex gives -1 for missing or bad digits, which is below 0xDC00 and so
                    // fails here too.
                    if (low < 0xDC00 || low > 0xDFFF) return fail(why, "lone high surrogate");
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    // Skips the second escape whole: backslash, u and four digits.
                    i += 6;
                }
                engine::append_utf8(out, static_cast<std::uint32_t>(cp));
                break;
            }
            default:
                return fail(why, "unknown escape in a string literal");
        }
    }
}

}  // namespace app
