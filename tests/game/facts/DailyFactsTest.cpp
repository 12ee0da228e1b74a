/*
 * Checks that FactDraw deals its pool in rounds: for each of four seeds, three runs of five draws
 * from a pool of five must each hold every fact once.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/platform/Random.h"
#include "game/facts/DailyFacts.h"

namespace {

using game::fluency::FactDraw;
using game::fluency::FactId;

TEST(FactDraw, EveryFactComesOnceBeforeAnyComesAgain) {
    for (const std::uint64_t seed : {1u, 2u, 3u, 99u}) {
        SCOPED_TRACE(seed);
        engine::Random random(seed);
        const std::vector<FactId> pool = {4, 8, 15, 16, 23};
        FactDraw draw(pool);
        for (int round = 0; round < 3; ++round) {
            std::set<FactId> seen;
            for (std::size_t i = 0; i < pool.size(); ++i) seen.insert(draw.next(random));
            EXPECT_EQ(seen, std::set<FactId>(pool.begin(), pool.end()));
        }
    }
    // A pool of one has nothing to alternate with, so the same fact must come twice running.
    engine::Random random;
    FactDraw one({42});
    EXPECT_EQ(one.next(random), 42);
    EXPECT_EQ(one.next(random), 42);
}

}  // namespace
