// What the music costs while it plays: a tune is made piece by piece in the audio callback,
// so making a second of it must take a small share of a second on a loaded machine. Also the
// one pass that finds a tune's loudness before it first plays (beside the game).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace {

// One second of the tune in the audio callback's pieces of 1024 samples, going round the loop.
void TuneSecondInCallbackPieces(benchmark::State& state) {
    const engine::ClipPtr clip = engine::clips::music(static_cast<int>(state.range(0)));
    const engine::SampleStream& stream = *clip->stream();
    stream.prepare();
    std::vector<float> piece(1024);
    std::size_t at = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (std::size_t made = 0; made < engine::AudioClip::rate; made += piece.size()) {
            const std::size_t n = std::min(piece.size(), stream.length() - at);
            stream.fill(at, piece.data(), n);
            at = (at + n) % stream.length();
            benchmark::DoNotOptimize(piece.data());
        }
    }
    // The share of one core the tune takes while it plays: the time per second of audio.
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    state.counters["core_pct"] = 100.0 * spent.count() / static_cast<double>(state.iterations());
}
BENCHMARK(TuneSecondInCallbackPieces)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The whole tune made once, as the loudness pass does.
void TuneWhole(benchmark::State& state) {
    const engine::ClipPtr clip = engine::clips::music(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(clip->render());
}
BENCHMARK(TuneWhole)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
