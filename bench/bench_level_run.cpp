// One whole level run on the real level-run scene: the 3-second countdown, ten correct answers
// each pressed as soon as its question opens, the star award, the won panel's roll-ups and the
// experience bar to its end, at 60 frames per second. Measures the game logic only (no
// drawing): the engine's frames with every component of the scene.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/run/mmultip.h"
#include "game/run/slider.h"
#include "game/state/Progress.h"
#include "scenes/Catalogue.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void select_level(engine::PreferenceStore& prefs) {
    prefs.set_int(game::keys::modus, 2);
    prefs.set_int("levellosadd", 12);
    prefs.set_int("leveladd", 12);
    prefs.set_int("spleveladd", 12);
    prefs.set_int("s1add", 2);
    prefs.set_int("s2add", 10);
    prefs.set_int("sschwadd", 2);
    prefs.set_int(game::keys::xp0, 200);
    prefs.set_int(game::keys::max, 1000);
    prefs.set_int(game::keys::level0, 2);
}

// Plays one run to the end of the experience bar; returns the frames it took.
int play_run(engine::Engine& engine) {
    engine.scenes().load_now(scenes::kLevelRun);
    engine::Scene& scene = *engine.scenes().active();
    auto* multi = scene.first<game::mmultip>();
    auto* bar = scene.first<game::slider>();
    int frames = 0;
    int answered = 0;
    // A run of ten quick answers ends well within 30 s; the limit only guards the loop.
    while (frames < 30 * 60) {
        if (answered < 10 && multi->o == 2) {
            const std::string path = "Canvas/Antworten/Answer" + std::to_string(multi->h);
            scene.find(path)->get<engine::Button>()->press();
            ++answered;
        }
        engine.frame(kFrame);
        ++frames;
        if (bar->los == 1 && bar->z == 2) break;
    }
    return frames;
}

void LevelRunWholeWonRun(benchmark::State& state) {
    engine::Engine engine;
    engine.log().set_echo(false);
    scenes::register_all(engine.scenes());
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine.prefs().clear();
        select_level(engine.prefs());
        state.ResumeTiming();
        frames = play_run(engine);
        benchmark::DoNotOptimize(frames);
    }
    state.counters["frames"] = frames;
    state.counters["per_frame_us"] =
        benchmark::Counter(static_cast<double>(frames) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(LevelRunWholeWonRun)->Unit(benchmark::kMillisecond);

// The share of the run above that building and starting the scene takes.
void LevelRunSceneStart(benchmark::State& state) {
    engine::Engine engine;
    engine.log().set_echo(false);
    scenes::register_all(engine.scenes());
    select_level(engine.prefs());
    for (auto _ : state) engine.scenes().load_now(scenes::kLevelRun);
}
BENCHMARK(LevelRunSceneStart)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
