// One generated question of each operation mode: operands, texts, wrong answers with their
// repairs and the placement on the four answer buttons, as neu2a makes it during a run.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Random.h"
#include "engine/ui/Label.h"
#include "game/run/mmultip.h"
#include "game/state/Progress.h"

namespace {

void Question(benchmark::State& state) {
    const auto modus = static_cast<std::int32_t>(state.range(0));
    engine::Engine engine;
    engine.log().set_echo(false);
    engine.prefs().set_int(game::keys::modus, modus);
    const game::Mode* mode = game::find_mode(modus);
    engine.prefs().set_int(game::keys::s1(mode->suffix), 3);
    engine.prefs().set_int(game::keys::s2(mode->suffix), 14);

    game::mmultip* m = nullptr;
    engine.scenes().add(1, "run", [&m](engine::Scene& s) {
        engine::Object& root = s.create("run");
        m = &s.create("controller", &root).add<game::mmultip>();
        auto label = [&](const char* name) { return &s.create(name, &root).add<engine::Label>(); };
        m->aufgabe = label("aufgabe");
        m->vonx = label("vonx");
        m->titel = label("titel");
        m->t1 = label("t1");
        m->t2 = label("t2");
        m->t3 = label("t3");
        m->t4 = label("t4");
        for (const char* name : {"i1", "i2", "i3", "i4"}) s.create(name, &root).set_active(false);
        m->i1 = s.find("run/i1");
        m->i2 = s.find("run/i2");
        m->i3 = s.find("run/i3");
        m->i4 = s.find("run/i4");
    });
    engine.scenes().load_now(1);
    engine.random().seed(7);

    for (auto _ : state) {
        // Stay below the tenth question, whose won run would write the progress store.
        m->vonxzahl = 0;
        m->neu2a();
        benchmark::DoNotOptimize(m->h);
    }
}
BENCHMARK(Question)
    ->ArgName("modus")
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Arg(5)
    ->Arg(6)
    ->Arg(game::kMixedMode)
    ->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
