// The per-fact model and the practice scheduler on a long-played history: building the model
// from a full history (200,000 answers) and choosing the next fact of a session.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/history/AnswerHistory.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Random.h"
#include "game/facts/FactScheduler.h"
#include "game/facts/FactSet.h"
#include "game/grown-ups/HistorySummary.h"

namespace {

using namespace game::fluency;

// A full history written the ways the game writes questions: × and ÷ up to 12, + and − up
// to 20, squares and roots, some beyond the followed facts, a quarter of them wrong.
const engine::AnswerHistory& full_history() {
    static engine::Clock clock;
    static engine::AnswerHistory history(clock);
    if (!history.empty()) return history;
    const engine::DateTime now = *engine::DateTime::from_fields(2026, 12, 23, 18, 0, 0, 0, 60);
    engine::Random random(11);
    for (std::size_t i = 0; i < engine::AnswerHistory::max_kept; ++i) {
        engine::Answer a;
        a.operation = random.range(1, 7);
        a.mode = a.operation;
        const std::int32_t x = random.range(1, 14);
        const std::int32_t y = random.range(1, 14);
        switch (a.operation) {
            case 1:
                a.question = i % 3 == 0 ? std::to_string(x) + " × ? =" + std::to_string(x * y)
                                        : std::to_string(x) + " × " + std::to_string(y) + " = ?";
                break;
            case 2:
                a.question = std::to_string(x) + "+" + std::to_string(y);
                break;
            case 3:
                a.question = std::to_string(x * y) + " ÷ " + std::to_string(y) + " = ?";
                break;
            case 4:
                a.question = std::to_string(x + y) + " - " + std::to_string(y) + " = ?";
                break;
            case 5:
                a.question = std::to_string(x) + "² = ?";
                break;
            default:
                a.question = "√" + std::to_string(x * x) + "=?";
                break;
        }
        a.answer = std::to_string(x);
        a.correct = i % 4 != 0;
        a.seconds = 0.8f + static_cast<float>(i % 50) * 0.1f;
        const auto back = static_cast<double>(engine::AnswerHistory::max_kept - i) * 26.0;
        history.record_at(now + engine::TimeSpan::from_seconds(-back), a);
    }
    return history;
}

void ModelFromFullHistory(benchmark::State& state) {
    const engine::AnswerHistory& history = full_history();
    for (auto _ : state) {
        FluencyModel model = FluencyModel::build(history, 8);
        benchmark::DoNotOptimize(model);
    }
    state.counters["answers"] = static_cast<double>(history.size());
}
BENCHMARK(ModelFromFullHistory)->Unit(benchmark::kMillisecond);

// One pick and one answer, in a long session over the times tables (140 facts) of a child
// with a full history.
void NextFact(benchmark::State& state) {
    const FluencyModel model = FluencyModel::build(full_history(), 8);
    const engine::DateTime now = *engine::DateTime::from_fields(2026, 12, 24, 17, 0, 0, 0, 60);
    FactScheduler session(model, FactSet::default_for(9).facts(),
                          game::HistorySummary::day_of(now));
    engine::Random random(5);
    int i = 0;
    for (auto _ : state) {
        const FactId f = session.next(random);
        session.answered(f, now, 2.5f, ++i % 5 != 0, false);
        benchmark::DoNotOptimize(f);
    }
}
BENCHMARK(NextFact)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
