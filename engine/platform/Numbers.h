#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

namespace engine {

// Game integers are 32-bit and wrap on overflow as two's complement; these helpers compute
// through 64 bits so no signed overflow happens.

[[nodiscard]] std::int32_t wrap_add(std::int32_t a, std::int32_t b);
[[nodiscard]] std::int32_t wrap_sub(std::int32_t a, std::int32_t b);
[[nodiscard]] std::int32_t wrap_mul(std::int32_t a, std::int32_t b);
[[nodiscard]] std::int32_t wrap_neg(std::int32_t a);
/// |a|, with |INT32_MIN| wrapping to INT32_MIN.
[[nodiscard]] std::int32_t wrap_abs(std::int32_t a);

/// a / b truncated toward zero; nullopt when b is 0. INT32_MIN / -1 wraps to INT32_MIN.
[[nodiscard]] std::optional<std::int32_t> checked_div(std::int32_t a, std::int32_t b);
/// a / b truncated toward zero, or fallback when b is 0. INT32_MIN / -1 wraps to INT32_MIN.
[[nodiscard]] std::int32_t div_or(std::int32_t a, std::int32_t b, std::int32_t fallback);

/// A float to the nearest 32-bit integer, halves to the even neighbour; NaN gives 0 and
/// values beyond the range give the nearest end of the range.
[[nodiscard]] std::int32_t round_half_even(float v);
/// A float to the nearest integer, halves away from zero, saturated like round_half_even.
[[nodiscard]] std::int32_t round_half_away(float v);

/// The "0" number format: rounded to the nearest integer, halves away from zero, never "-0".
/// Exact beyond the 32-bit range too (3e9 gives "3000000000"); NaN and the infinities give
/// "NaN", "Infinity" and "-Infinity".
[[nodiscard]] std::string format_0(float v);
/// The shortest text that reads back to the same float ("134.4", "181.8", "112"), in plain
/// decimal with a "." whatever the process locale ("-0", "3000000000", "0.00001", never an
/// exponent); NaN and the infinities give "NaN", "Infinity" and "-Infinity", which
/// parse_float reads.
[[nodiscard]] std::string float_text(float v);
/// At least `digits` digits, zero-padded, with a leading "-" for negatives ("05", "-05").
[[nodiscard]] std::string zero_pad(std::int64_t v, int digits);
/// "{0:0}:{1:00}": minutes as they are, seconds with at least two digits.
[[nodiscard]] std::string minutes_seconds(std::int32_t minutes, std::int32_t seconds);

/// Reads a whole decimal 32-bit integer (optional sign, nothing else), or nullopt.
[[nodiscard]] std::optional<std::int32_t> parse_int(const std::string& text);
/// Reads a decimal float (as strtof in the "C" locale, the whole text, no leading space), or
/// nullopt; a finite text too large for a float is refused rather than read as infinity.
[[nodiscard]] std::optional<float> parse_float(const std::string& text);

/// The bit pattern of a float, and the float of a bit pattern (what std::bit_cast does, which
/// the libc++ of the web build lacks).
[[nodiscard]] inline std::uint32_t float_bits(float v) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}
[[nodiscard]] inline float float_from_bits(std::uint32_t bits) {
    float v = 0.0f;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

}  // namespace engine
