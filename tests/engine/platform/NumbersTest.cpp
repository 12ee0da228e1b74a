/*
 * Runs the 32-bit arithmetic, rounding, formatting and parsing helpers against tables of inputs
 * with known results. Most tests walk a local table in one loop, so a new edge case is usually one
 * more row. The text helpers are also checked as a pair: what float_text writes, parse_float must
 * read back as the same float. The tests share only constants, and the last one alone changes
 * process-wide state, the numeric locale, which it puts back before it ends.
 */
#include "engine/platform/Numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::checked_div;
using engine::div_or;
using engine::float_text;
using engine::format_0;
using engine::minutes_seconds;
using engine::parse_float;
using engine::parse_int;
using engine::round_half_away;
using engine::round_half_even;
using engine::wrap_abs;
using engine::wrap_add;
using engine::wrap_mul;
using engine::wrap_neg;
using engine::wrap_sub;
using engine::zero_pad;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

TEST(Numbers, WrapArithmeticAtTheEdges) {
    struct Case {
        std::int32_t a, b;
        std::int32_t sum, diff, product;
    };
    // Expected results are the exact ones reduced modulo 2^32 into the signed range. For example
    // 46341 * 46341 is 2147488281, just above kMax, and subtracting 4294967296 gives -2147479015.
    // 65536 * 65536 is exactly 2^32 and so becomes 0.
    const std::vector<Case> cases = {
        {2, 3, 5, -1, 6},
        {kMax, 1, kMin, kMax - 1, kMax},
        {kMin, -1, kMax, kMin + 1, kMin},
        {kMax, kMax, -2, 0, 1},
        {kMin, kMin, 0, 0, 0},
        {kMin, kMax, -1, 1, kMin},
        {65536, 65536, 131072, 0, 0},
        {46341, 46341, 92682, 0, -2147479015},
        {-7, 3, -4, -10, -21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + ", " + std::to_string(c.b));
        EXPECT_EQ(wrap_add(c.a, c.b), c.sum);
        EXPECT_EQ(wrap_sub(c.a, c.b), c.diff);
        EXPECT_EQ(wrap_mul(c.a, c.b), c.product);
    }
}

// The 32-bit range has no +2147483648, so negating kMin wraps back to kMin. A caller of wrap_abs
// must therefore be ready for one negative result.
TEST(Numbers, NegationAndAbsoluteValueWrapAtMinimum) {
    EXPECT_EQ(wrap_neg(5), -5);
    EXPECT_EQ(wrap_neg(kMax), kMin + 1);
    EXPECT_EQ(wrap_neg(kMin), kMin);
    EXPECT_EQ(wrap_abs(-5), 5);
    EXPECT_EQ(wrap_abs(0), 0);
    EXPECT_EQ(wrap_abs(kMin), kMin);
    EXPECT_EQ(wrap_abs(kMin + 1), kMax);
}

TEST(Numbers, DivisionTruncatesAndNeverTraps) {
    struct Case {
        std::int32_t a, b;
        std::optional<std::int32_t> quotient;
    };
    // An empty quotient marks a zero divisor, the one case that has no answer. kMin / -1 overflows
    // in plain C++, which leaves it undefined, but here it has to wrap to kMin. Other quotients
    // drop the fraction towards zero, so -7 / 2 is -3 and not -4.
    const std::vector<Case> cases = {
        {7, 2, 3},        {-7, 2, -3},     {7, -2, -3},       {-7, -2, 3},
        {0, 5, 0},        {5, 0, {}},      {0, 0, {}},        {kMin, 0, {}},
        {kMin, -1, kMin}, {kMin, 1, kMin}, {kMax, -1, -kMax}, {kMin, 2, kMin / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " / " + std::to_string(c.b));
        EXPECT_EQ(checked_div(c.a, c.b), c.quotient);
        // The fallback may appear only where checked_div has no answer; the wrapped kMin / -1 is a
        // real quotient and must not turn into 42.
        EXPECT_EQ(div_or(c.a, c.b, 42), c.quotient.value_or(42));
    }
}

TEST(Numbers, RoundingHalvesEvenAndAway) {
    struct Case {
        float v;
        std::int32_t even, away;
    };
    // 0.49999997f is the largest float below one half: adding 0.5f to it in float arithmetic
    // rounds up to 1, so a rounding built on that sum would answer 1 instead of 0. Near 8388608
    // floats are half a unit apart, the last place where ties exist. Values outside the 32-bit
    // range clamp to kMin or kMax, and NaN gives 0.
    const std::vector<Case> cases = {
        {0.5f, 0, 1},
        {1.5f, 2, 2},
        {2.5f, 2, 3},
        {3.5f, 4, 4},
        {-0.5f, 0, -1},
        {-1.5f, -2, -2},
        {-2.5f, -2, -3},
        {0.49999997f, 0, 0},
        {2.4f, 2, 2},
        {2.6f, 3, 3},
        {-2.6f, -3, -3},
        {-0.0f, 0, 0},
        {8388607.5f, 8388608, 8388608},
        {8388606.5f, 8388606, 8388607},
        {2147483520.0f, 2147483520, 2147483520},
        {2147483648.0f, kMax, kMax},
        {-2147483648.0f, kMin, kMin},
        {3e9f, kMax, kMax},
        {-3e9f, kMin, kMin},
        {1e38f, kMax, kMax},
        {kInf, kMax, kMax},
        {-kInf, kMin, kMin},
        {kNaN, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(float_text(c.v));
        EXPECT_EQ(round_half_even(c.v), c.even);
        EXPECT_EQ(round_half_away(c.v), c.away);
    }
}

TEST(Numbers, FormatZeroRoundsHalvesAwayWithoutNegativeZero) {
    struct Case {
        float v;
        const char* text;
    };
    // Unlike the integer rounding above, this text is not clamped to 32 bits: 3e9f keeps all its
    // digits. 1e20f prints the exact value of the nearest float, 100000002004087734272. A result
    // that rounds to zero loses its sign, so -0.4f gives "0" while -0.5f gives "-1".
    const std::vector<Case> cases = {
        {0.0f, "0"},
        {-0.0f, "0"},
        {-0.4f, "0"},
        {0.4f, "0"},
        {-0.5f, "-1"},
        {0.5f, "1"},
        {1.5f, "2"},
        {2.5f, "3"},
        {-2.5f, "-3"},
        {134.4f, "134"},
        {181.8f, "182"},
        {0.49999997f, "0"},
        {-1234567.0f, "-1234567"},
        {3e9f, "3000000000"},
        {-3e9f, "-3000000000"},
        {1e20f, "100000002004087734272"},
        {kNaN, "NaN"},
        {kInf, "Infinity"},
        {-kInf, "-Infinity"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(format_0(c.v), c.text) << "value " << float_text(c.v);
    }
}

TEST(Numbers, FloatTextIsShortestRoundTrip) {
    struct Case {
        float v;
        const char* text;
    };
    // The digits are the fewest that still identify the float, padded with zeros to its magnitude.
    // The largest float therefore ends in a run of zeros here, where format_0 would print exact
    // digits. Negative zero keeps its sign, because dropping it would read back as a different bit
    // pattern.
    const std::vector<Case> cases = {
        {134.4f, "134.4"},
        {181.8f, "181.8"},
        {112.0f, "112"},
        {0.7f, "0.7"},
        {0.1f, "0.1"},
        {-2.25f, "-2.25"},
        {0.0f, "0"},
        {-0.0f, "-0"},
        {1.0f / 3.0f, "0.33333334"},
        {16777216.0f, "16777216"},
        // Round numbers keep plain digits: %g alone would write 10 as "1e+01".
        {10.0f, "10"},
        {500.0f, "500"},
        {120.0f, "120"},
        {2000.0f, "2000"},
        {-1500.0f, "-1500"},
        {1.5e10f, "15000000000"},
        {3e9f, "3000000000"},
        {1e-5f, "0.00001"},
        // Plain decimal at every magnitude: the console's answers never carry an exponent.
        {1e15f, "1000000000000000"},
        {1e-6f, "0.000001"},
        {-2.5e-7f, "-0.00000025"},
        {std::numeric_limits<float>::max(), "340282350000000000000000000000000000000"},
        {std::numeric_limits<float>::denorm_min(),
         "0.000000000000000000000000000000000000000000001"},
        {kNaN, "NaN"},
        {kInf, "Infinity"},
        {-kInf, "-Infinity"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(float_text(c.v), c.text);
    }
}

TEST(Numbers, FloatTextReadsBackToTheSameFloat) {
    // A spread of values across magnitudes, each one step away from a "nice" decimal.
    for (float base : {0.7f, 1.0f, 3.14159f, 181.8f, 1e-30f, 12345.678f, 1e30f}) {
        // The neighbours one step below and above differ from the base in the last bit only, so a
        // text with one digit too few would read back as the wrong float.
        for (float v : {base, std::nextafter(base, 0.0f), std::nextafter(base, kInf), -base}) {
            const std::string text = float_text(v);
            const auto back = parse_float(text);
            // Stops the test on an empty result, because the next line dereferences it.
            ASSERT_TRUE(back.has_value()) << text;
            EXPECT_EQ(*back, v) << text;
        }
    }
    EXPECT_TRUE(std::isinf(*parse_float(float_text(kInf))));
    // NaN is unequal even to itself, so the loop's equality check could not be used for it.
    EXPECT_TRUE(std::isnan(*parse_float(float_text(kNaN))));
}

TEST(Numbers, ZeroPadAndMinutesSeconds) {
    EXPECT_EQ(zero_pad(5, 2), "05");
    // The width counts digits and leaves out the sign, so -5 at width 2 takes three characters.
    // Longer numbers are not cut, and the 64-bit minimum must work although its absolute value
    // does not fit the type.
    EXPECT_EQ(zero_pad(-5, 2), "-05");
    EXPECT_EQ(zero_pad(123, 2), "123");
    EXPECT_EQ(zero_pad(0, 3), "000");
    EXPECT_EQ(zero_pad(7, 0), "7");
    EXPECT_EQ(zero_pad(std::numeric_limits<std::int64_t>::min(), 2), "-9223372036854775808");

    struct Case {
        std::int32_t minutes, seconds;
        const char* text;
    };
    // The two numbers are printed as given, with no carry from seconds to minutes: 60 seconds stay
    // "0:60". Seconds are padded to two digits, and each part keeps its own sign.
    const std::vector<Case> cases = {
        {0, 60, "0:60"}, {1, 1, "1:01"},     {0, 5, "0:05"},        {12, 34, "12:34"},
        {0, 0, "0:00"},  {-1, -5, "-1:-05"}, {100, 123, "100:123"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(minutes_seconds(c.minutes, c.seconds), c.text);
    }
}

TEST(Numbers, ParseIntReadsWholeTextOnly) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    // One leading sign and leading zeros are accepted, and the whole text must be used up. A
    // number one past either limit is refused, neither wrapped nor clamped, so 2147483648 gives no
    // value while 2147483647 does.
    const std::vector<Case> cases = {
        {"0", 0},
        {"42", 42},
        {"-42", -42},
        {"+42", 42},
        {"007", 7},
        {"2147483647", kMax},
        {"-2147483648", kMin},
        {"2147483648", {}},
        {"-2147483649", {}},
        {"99999999999999999999999", {}},
        {"", {}},
        {"-", {}},
        {"+", {}},
        {"+-1", {}},
        {"--1", {}},
        {" 1", {}},
        {"1 ", {}},
        {"1.0", {}},
        {"12a", {}},
        {"0x10", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parse_int(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(Numbers, ParseFloatReadsWholeTextOnly) {
    struct Case {
        const char* text;
        std::optional<float> value;
    };
    // Too small and too large are treated differently: 1e-50 underflows to a valid 0, while 1e50
    // has no finite float and is refused. Spaces and trailing characters are refused as well.
    const std::vector<Case> cases = {
        {"0.7", 0.7f},   {"-2.5", -2.5f}, {"3", 3.0f},     {"+1.5", 1.5f},
        {"1e3", 1000.f}, {".5", 0.5f},    {"1e-50", 0.0f}, {"", {}},
        {"abc", {}},     {"1.5x", {}},    {" 1.5", {}},    {"1.5 ", {}},
        {"1,5", {}},     {"1e50", {}},    {"-1e50", {}},   {".", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parse_float(c.text), c.value) << '"' << c.text << '"';
    }
}

// The texts must not depend on the process locale: a comma decimal point would break the
// console answers and the stored values.
TEST(Numbers, TextsIgnoreCommaDecimalLocale) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied at once, since a later setlocale call may overwrite the string that the pointer
    // refers to.
    const std::string saved = previous ? previous : "C";
    bool switched = false;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
        if (std::setlocale(LC_NUMERIC, name) != nullptr) {
            switched = true;
            break;
        }
    }
    if (!switched) {
        // Skipping returns from the test here. Nothing has to be restored, because a failed
        // setlocale call leaves the locale as it was.
        GTEST_SKIP() << "no locale with a comma decimal point installed";
    }
    EXPECT_EQ(float_text(134.4f), "134.4");
    EXPECT_EQ(float_text(0.7f), "0.7");
    EXPECT_EQ(parse_float("0.7"), 0.7f);
    EXPECT_EQ(parse_float("0,7"), std::nullopt);
    EXPECT_EQ(format_0(2.5f), "3");
    // The locale belongs to the whole process, so it must go back before other tests run. The
    // checks above are of the EXPECT kind, which carry on after a failure and still reach this
    // line.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace
