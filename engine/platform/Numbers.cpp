#include "engine/platform/Numbers.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace engine {

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// The low 32 bits as two's complement; the unsigned step keeps the narrowing well defined
// in every language version.
std::int32_t low32(std::int64_t v) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
}

// Clamps an already rounded (integral or infinite) double into the 32-bit range.
std::int32_t saturate(double r) {
    if (r >= 2147483647.0) return kMax;
    if (r <= -2147483648.0) return kMin;
    return static_cast<std::int32_t>(r);
}

// The decimal point of the C library's current LC_NUMERIC; "." in the "C" locale.
std::string locale_point() {
    const std::lconv* lc = std::localeconv();
    if (lc == nullptr || lc->decimal_point == nullptr || lc->decimal_point[0] == '\0') return ".";
    return lc->decimal_point;
}

void replace_all(std::string& text, const std::string& from, const std::string& to) {
    if (from == to || from.empty()) return;
    std::size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        pos += to.size();
    }
}

}  // namespace

std::int32_t wrap_add(std::int32_t a, std::int32_t b) {
    return low32(static_cast<std::int64_t>(a) + b);
}

std::int32_t wrap_sub(std::int32_t a, std::int32_t b) {
    return low32(static_cast<std::int64_t>(a) - b);
}

std::int32_t wrap_mul(std::int32_t a, std::int32_t b) {
    return low32(static_cast<std::int64_t>(a) * b);
}

std::int32_t wrap_neg(std::int32_t a) {
    return low32(-static_cast<std::int64_t>(a));
}

std::int32_t wrap_abs(std::int32_t a) {
    return a < 0 ? wrap_neg(a) : a;
}

std::optional<std::int32_t> checked_div(std::int32_t a, std::int32_t b) {
    if (b == 0) return std::nullopt;
    // The one quotient that does not fit: the hardware would trap on it.
    if (a == kMin && b == -1) return kMin;
    return a / b;
}

std::int32_t div_or(std::int32_t a, std::int32_t b, std::int32_t fallback) {
    return checked_div(a, b).value_or(fallback);
}

std::int32_t round_half_even(float v) {
    if (std::isnan(v)) return 0;
    // Done by hand rather than with nearbyint so a changed floating-point rounding mode
    // cannot alter the result. Every float is exact in a double, so the halves are exact.
    const double d = v;
    const double lower = std::floor(d);
    const double diff = d - lower;
    double r = lower;
    if (diff > 0.5) {
        r = lower + 1.0;
    } else if (diff == 0.5) {
        r = std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
    }
    return saturate(r);
}

std::int32_t round_half_away(float v) {
    if (std::isnan(v)) return 0;
    return saturate(std::round(static_cast<double>(v)));
}

std::string format_0(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    const double r = std::round(static_cast<double>(v));
    if (r == 0.0) return "0";  // also -0 and everything in (-0.5, 0.5)
    // An integral double printed with no fraction digits: exact for every float, even those
    // far beyond 32 bits, and free of the locale's decimal point since none is written.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", r);
    return buf;
}

std::string float_text(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, static_cast<double>(v));
        // Read back with strtof in the same locale the text was written in.
        if (std::strtof(buf, nullptr) == v) break;
    }
    // Nine significant digits always read back, so buf holds the shortest form now. %g
    // switches to an exponent as soon as the precision is below the magnitude (10 -> "1e+01");
    // the number is written out in plain decimal instead, with the same digits.
    std::string text = buf;
    std::size_t e = text.find('e');
    if (e != std::string::npos) {
        int exponent = std::atoi(text.c_str() + e + 1);
        {
            // Rebuild the text from the same significant digits, so no digit appears that
            // the shortest form did not have (%.0f would print the float's exact binary value).
            std::string sign = text[0] == '-' ? "-" : "";
            std::string digits;
            for (std::size_t i = 0; i < e; ++i) {
                if (text[i] >= '0' && text[i] <= '9') digits += text[i];
            }
            std::string fixed;
            if (exponent < 0) {
                fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
            } else {
                auto whole = static_cast<std::size_t>(exponent) + 1;
                if (digits.size() <= whole) {
                    fixed = digits + std::string(whole - digits.size(), '0');
                } else {
                    fixed = digits.substr(0, whole) + "." + digits.substr(whole);
                }
            }
            return sign + fixed;
        }
    }
    replace_all(text, locale_point(), ".");
    return text;
}

std::string zero_pad(std::int64_t v, int digits) {
    // The magnitude through unsigned arithmetic, so INT64_MIN needs no special case.
    const std::uint64_t magnitude =
        v < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, magnitude);
    std::string body(buf, res.ptr);
    std::string text = v < 0 ? "-" : "";
    if (static_cast<int>(body.size()) < digits) {
        text.append(static_cast<std::size_t>(digits) - body.size(), '0');
    }
    text += body;
    return text;
}

std::string minutes_seconds(std::int32_t minutes, std::int32_t seconds) {
    return std::to_string(minutes) + ":" + zero_pad(seconds, 2);
}

std::optional<std::int32_t> parse_int(const std::string& text) {
    const char* first = text.data();
    const char* last = first + text.size();
    bool negative = false;
    if (first != last && (*first == '+' || *first == '-')) {
        negative = *first == '-';
        ++first;
    }
    // from_chars would accept a second sign after ours; only digits may follow.
    if (first == last || *first < '0' || *first > '9') return std::nullopt;
    std::uint64_t magnitude = 0;
    const auto res = std::from_chars(first, last, magnitude);
    if (res.ec != std::errc{} || res.ptr != last) return std::nullopt;
    if (negative) {
        if (magnitude > 2147483648ull) return std::nullopt;
        return static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude));
    }
    if (magnitude > 2147483647ull) return std::nullopt;
    return static_cast<std::int32_t>(magnitude);
}

std::optional<float> parse_float(const std::string& text) {
    // strtof would skip leading white space; the whole text has to be the number.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) {
        return std::nullopt;
    }
    std::string local = text;
    const std::string point = locale_point();
    if (point != ".") {
        // Under the "C" rules the locale's own decimal point is garbage; "." is the point.
        if (local.find(point) != std::string::npos) return std::nullopt;
        replace_all(local, ".", point);
    }
    errno = 0;
    char* end = nullptr;
    const float v = std::strtof(local.c_str(), &end);
    if (end != local.c_str() + local.size()) return std::nullopt;
    // A finite number too large for a float is refused rather than read as infinity;
    // tiny values that underflow towards zero are accepted.
    if (errno == ERANGE && std::isinf(v)) return std::nullopt;
    return v;
}

}  // namespace engine
