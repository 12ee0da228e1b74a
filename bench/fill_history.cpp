// Writes a store file whose answer history is full (200,000 answers over the last 60 days,
// 1,600 different questions), for measurements of the game on a long-played store:
//   fill_history FILE
#include <cstdio>
#include <string>

#include "engine/core/Engine.h"
#include "engine/history/AnswerHistory.h"
#include "engine/platform/DateTime.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/state/Progress.h"

// Builds every answer from its index alone and dates it back from a fixed moment, so runs record
// the same answers. They go through an engine whose preferences live in the named file, and one
// frame at the end commits them together.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fill_history FILE\n");
        return 2;
    }
    engine::Engine engine;
    engine.log().set_echo(false);
    engine.set_prefs(engine::PreferenceStore::open_file(argv[1], engine.log()));
    const engine::DateTime now = *engine::DateTime::from_fields(2026, 12, 23, 18, 0, 0, 0, 60);
    for (std::size_t i = 0; i < engine::AnswerHistory::max_kept; ++i) {
        engine::Answer a;
        a.mode = i % 9 == 0 ? game::kMixedMode : static_cast<std::int32_t>(1 + i % 6);
        a.operation = static_cast<std::int32_t>(1 + i % 6);
        a.tier = static_cast<std::int32_t>(i % 3);
        a.level = static_cast<std::int32_t>(1 + i % 35);
        // The two remainders walk through all 40 by 40 pairs of factors from 2 to 41: i = 84 gives
        // 6 × 4.
        a.question =
            std::to_string(2 + i % 40) + " × " + std::to_string(2 + (i / 40) % 40) + " = ?";
        // Every fourth answer is one too high, in step with the correct flag below: i = 84 gives
        // 25, marked wrong.
        a.answer = std::to_string((2 + i % 40) * (2 + (i / 40) % 40) + (i % 4 == 0 ? 1 : 0));
        a.correct = i % 4 != 0;
        a.seconds = 0.8f + static_cast<float>(i % 50) * 0.1f;
        // Oldest first, 26 seconds apart: from 5,200,000 seconds back down to 26.
        const auto back = static_cast<double>(engine::AnswerHistory::max_kept - i) * 26.0;
        engine.history().record_at(now + engine::TimeSpan::from_seconds(-back), a);
    }
    engine.frame(1.0f / 60.0f);
    return engine.history().size() == engine::AnswerHistory::max_kept ? 0 : 1;
}
