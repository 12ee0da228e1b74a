/*
 * Exercises the random source in its two modes: drawing from a seeded generator, and handing out
 * values that a test has queued in advance. Queued values are used first and are checked against
 * the requested range; a mismatch is held as an error until take_error collects it. The seeds are
 * fixed, so even the statistical checks give the same result on each run.
 */
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <vector>

namespace {

using engine::Random;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

TEST(Random, DrawsStayInsideHalfOpenRange) {
    struct Case {
        std::int32_t a, b;
    };
    // The range from kMin to kMax spans 4294967295 values, which does not fit a signed 32-bit
    // width. The one-value ranges {0, 1} and {kMax - 1, kMax} leave only the lower bound.
    const std::vector<Case> cases = {
        {0, 1}, {0, 2}, {1, 11}, {-5, 5}, {kMin, kMax}, {kMax - 1, kMax}, {kMin, kMin + 3},
    };
    Random r(7);
    for (const Case& c : cases) {
        for (int i = 0; i < 2000; ++i) {
            const std::int32_t n = r.range(c.a, c.b);
            ASSERT_GE(n, c.a) << c.a << ", " << c.b;
            ASSERT_LT(n, c.b) << c.a << ", " << c.b;
        }
    }
}

// A range without values is a legal request: it gives its first argument and records no error.
TEST(Random, EmptyOrReversedRangeGivesLowerBound) {
    Random r(1);
    EXPECT_EQ(r.range(5, 5), 5);
    EXPECT_EQ(r.range(5, 4), 5);
    EXPECT_EQ(r.range(kMax, kMin), kMax);
    EXPECT_EQ(r.range(-3, -10), -3);
    EXPECT_FALSE(r.take_error().has_value());
}

TEST(Random, SmallRangeIsRoughlyUniformAndHitsBothEnds) {
    Random r(12345);
    std::map<std::int32_t, int> counts;
    const int kDraws = 60000;
    for (int i = 0; i < kDraws; ++i) ++counts[r.range(3, 9)];
    // Asserted first, because begin() and rbegin() are dereferenced next.
    ASSERT_EQ(counts.size(), 6u);
    EXPECT_EQ(counts.begin()->first, 3);
    EXPECT_EQ(counts.rbegin()->first, 8);
    for (const auto& [value, count] : counts) {
        // Expected 10000 each; six standard deviations is about 550.
        EXPECT_NEAR(count, kDraws / 6, 600) << "value " << value;
    }
}

TEST(Random, SameSeedGivesSameSequence) {
    Random a(99);
    Random b(1);
    b.seed(99);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.range(0, 1000), b.range(0, 1000));
    Random c(100);
    int same = 0;
    for (int i = 0; i < 100; ++i) same += a.range(0, 1000) == c.range(0, 1000) ? 1 : 0;
    // Unrelated sequences of 1000 possible values agree about 100 / 1000 = 0.1 times in 100 draws,
    // so ten matches would mean that the seeds are not independent.
    EXPECT_LT(same, 10);
}

TEST(Random, SeededSequenceIsFixedAcrossPlatforms) {
    // Pinned so that a change of the drawing method (which would alter every seeded game
    // and test) shows up here.
    Random r(42);
    std::vector<std::int32_t> got;
    for (int i = 0; i < 8; ++i) got.push_back(r.range(0, 100));
    // The C++ standard fixes this engine's output, but not that of its distribution classes. Each
    // draw must use one raw number and take its remainder.
    std::mt19937_64 raw(42);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(got[static_cast<std::size_t>(i)], static_cast<std::int32_t>(raw() % 100));
    }
}

TEST(Random, QueuedValuesComeOutExactlyAndInOrder) {
    Random r(3);
    r.queue({4, 0, 9});
    // A second call appends behind the values still waiting.
    r.queue({-2});
    EXPECT_EQ(r.queued(), 4u);
    EXPECT_EQ(r.range(0, 10), 4);
    EXPECT_EQ(r.range(0, 10), 0);
    EXPECT_EQ(r.range(0, 10), 9);
    EXPECT_EQ(r.range(-2, -1), -2);
    EXPECT_EQ(r.queued(), 0u);
    EXPECT_FALSE(r.take_error().has_value());
    // Queued values count as draws too.
    EXPECT_EQ(r.draws(), 4u);

    // A queued value for an empty range must equal its lower bound.
    r.queue({7});
    EXPECT_EQ(r.range(7, 7), 7);
    EXPECT_FALSE(r.take_error().has_value());
}

TEST(Random, QueuedValueOutsideRangeIsAnErrorAndGivesLowerBound) {
    struct Case {
        std::int32_t queued, a, b;
        const char* error;
    };
    const std::vector<Case> cases = {
        {10, 0, 10, "queued value 10 outside R(0, 10)"},
        {-1, 0, 10, "queued value -1 outside R(0, 10)"},
        {3, 5, 5, "queued value 3 outside R(5, 5)"},
        {6, 5, 2, "queued value 6 outside R(5, 2)"},
    };
    for (const Case& c : cases) {
        Random r(5);
        r.queue({c.queued, 1});
        EXPECT_EQ(r.range(c.a, c.b), c.a);
        // The queue moves on: the next draw takes the next queued value.
        EXPECT_EQ(r.range(0, 2), 1);
        EXPECT_EQ(r.take_error(), std::optional<std::string>(c.error));
        // Taking the error also clears it.
        EXPECT_FALSE(r.take_error().has_value());
    }
}

TEST(Random, FirstErrorIsKeptUntilTaken) {
    Random r(5);
    // Both values are out of range, but only the first mismatch may be reported, as it is closest
    // to the cause.
    r.queue({50, 60});
    r.range(0, 10);
    r.range(0, 20);
    EXPECT_EQ(r.take_error(), std::optional<std::string>("queued value 50 outside R(0, 10)"));
    EXPECT_FALSE(r.take_error().has_value());
}

TEST(Random, DrawsCountEveryCall) {
    Random r(5);
    r.range(0, 10);
    r.range(4, 4);
    r.queue({1});
    r.range(0, 10);
    EXPECT_EQ(r.draws(), 3u);
    r.clear_queue();
    EXPECT_EQ(r.queued(), 0u);
}

TEST(Random, UnitStaysBelowOne) {
    Random r(8);
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < 10000; ++i) {
        const float u = r.unit();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
        lo = std::min(lo, u);
        hi = std::max(hi, u);
    }
    // With 10000 draws, a generator that covers the whole interval practically must come this
    // close to both ends.
    EXPECT_LT(lo, 0.01f);
    EXPECT_GT(hi, 0.99f);
}

}  // namespace
