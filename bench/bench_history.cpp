// The answer history's costs: a whole level run on a store file with the history recording
// (each answer kept and written in the frame's commit) and without it, one recorded answer
// with its commit, the grown-ups' screen opening on a full history of 200,000 answers, and
// loading that history when the store file opens.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/grown-ups/eltern.h"
#include "game/run/mmultip.h"
#include "game/run/slider.h"
#include "game/state/Progress.h"
#include "scenes/Catalogue.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A folder for one benchmark's store file, removed afterwards.
struct Folder {
    Folder() {
        char pattern[] = "/tmp/starsums-bench-XXXXXX";
        path = mkdtemp(pattern);
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string store() const { return path + "/prefs.sqlite"; }
    std::string path;
};

void open_store(engine::Engine& e, const std::string& file) {
    e.log().set_echo(false);
    e.set_prefs(engine::PreferenceStore::open_file(file, e.log()));
    scenes::register_all(e.scenes());
}

void select_level(engine::PreferenceStore& prefs) {
    prefs.set_int(game::keys::modus, 1);
    prefs.set_int("levellos", 12);
    prefs.set_int("level", 12);
    prefs.set_int("splevel", 12);
    prefs.set_int("s1", 2);
    prefs.set_int("s2", 10);
    prefs.set_int("sschw", 1);
}

// One run at 60 frames a second to the end of the experience bar: the first and the sixth
// question are answered wrong once before the right answer, so a run records 12 answers.
// Returns the frames it took.
int play_run(engine::Engine& engine) {
    engine.scenes().load_now(scenes::kLevelRun);
    engine::Scene& scene = *engine.scenes().active();
    auto* multi = scene.first<game::mmultip>();
    auto* bar = scene.first<game::slider>();
    int frames = 0;
    int right = 0;
    bool wrong_given = false;
    while (frames < 60 * 60) {
        if (right < 10 && multi->o == 2) {
            const bool wrong = !wrong_given && (right == 0 || right == 5);
            const std::int32_t k = wrong ? (multi->h == 1 ? 2 : 1) : multi->h;
            scene.find("Canvas/Antworten/Answer" + std::to_string(k))
                ->get<engine::Button>()
                ->press();
            wrong_given = wrong;
            if (!wrong) ++right;
        }
        engine.frame(kFrame);
        ++frames;
        if (bar->los == 1 && bar->z == 2) break;
    }
    return frames;
}

void run_on_file(benchmark::State& state, bool recording) {
    Folder folder;
    engine::Engine engine;
    open_store(engine, folder.store());
    engine.history().set_recording(recording);
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        select_level(engine.prefs());
        state.ResumeTiming();
        frames = play_run(engine);
        benchmark::DoNotOptimize(frames);
    }
    state.counters["frames"] = frames;
    state.counters["answers_kept"] = static_cast<double>(engine.history().size());
    state.counters["per_frame_us"] =
        benchmark::Counter(static_cast<double>(frames) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void LevelRunOnFileWithHistory(benchmark::State& state) {
    run_on_file(state, true);
}
BENCHMARK(LevelRunOnFileWithHistory)->Unit(benchmark::kMillisecond);

void LevelRunOnFileWithoutHistory(benchmark::State& state) {
    run_on_file(state, false);
}
BENCHMARK(LevelRunOnFileWithoutHistory)->Unit(benchmark::kMillisecond);

engine::Answer sample(std::size_t i) {
    engine::Answer a;
    a.mode = i % 9 == 0 ? game::kMixedMode : static_cast<std::int32_t>(1 + i % 6);
    a.operation = static_cast<std::int32_t>(1 + i % 6);
    a.tier = static_cast<std::int32_t>(i % 3);
    a.level = static_cast<std::int32_t>(1 + i % 35);
    a.question = std::to_string(2 + i % 40) + " × " + std::to_string(2 + (i / 40) % 40) + " = ?";
    a.answer = std::to_string((2 + i % 40) * (2 + (i / 40) % 40) + (i % 4 == 0 ? 1 : 0));
    a.correct = i % 4 != 0;
    a.seconds = 0.8f + static_cast<float>(i % 50) * 0.1f;
    return a;
}

// One frame that records an answer (and commits it with a key, as an answer frame does),
// against the same frame with the key alone.
void FrameCommit(benchmark::State& state) {
    Folder folder;
    engine::Engine engine;
    open_store(engine, folder.store());
    const bool with_answer = state.range(0) != 0;
    std::int32_t n = 0;
    for (auto _ : state) {
        engine.prefs().set_int("frame", ++n);
        if (with_answer) engine.history().record(sample(static_cast<std::size_t>(n)));
        engine.frame(kFrame);
    }
    state.SetLabel(with_answer ? "key and answer" : "key only");
}
BENCHMARK(FrameCommit)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// 200,000 answers over the last 60 days, 1,600 different questions.
void fill_history(engine::Engine& engine) {
    const engine::DateTime now = *engine::DateTime::from_fields(2026, 12, 23, 18, 0, 0, 0, 60);
    engine.clock().set(now);
    for (std::size_t i = 0; i < engine::AnswerHistory::max_kept; ++i) {
        const auto back = static_cast<double>(engine::AnswerHistory::max_kept - i) * 26.0;
        engine.history().record_at(now + engine::TimeSpan::from_seconds(-back), sample(i));
    }
}

void GrownUpsScreenOpensOnAFullHistory(benchmark::State& state) {
    engine::Engine engine;
    engine.log().set_echo(false);
    scenes::register_all(engine.scenes());
    fill_history(engine);
    for (auto _ : state) {
        engine.scenes().load_now(scenes::kGrownUps);
        benchmark::DoNotOptimize(engine.scenes().active()->first<game::eltern>()->antworten);
    }
    state.counters["answers"] = static_cast<double>(engine.history().size());
}
BENCHMARK(GrownUpsScreenOpensOnAFullHistory)->Unit(benchmark::kMillisecond);

// Opening a store file that holds a full history reads every row into memory.
void StoreOpensWithAFullHistory(benchmark::State& state) {
    Folder folder;
    {
        engine::Engine engine;
        open_store(engine, folder.store());
        fill_history(engine);
        engine.frame(kFrame);
    }
    state.counters["file_mb"] =
        static_cast<double>(std::filesystem::file_size(folder.store())) / 1.0e6;
    for (auto _ : state) {
        engine::Engine engine;
        open_store(engine, folder.store());
        benchmark::DoNotOptimize(engine.history().size());
    }
}
BENCHMARK(StoreOpensWithAFullHistory)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
