// One frame of a scene of 300 objects and 300 components whose hooks do nothing: the cost
// of the engine's own per-frame pass.
#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace {

struct Idle : engine::Component {
    const char* type_name() const override { return "Idle"; }
    void update() override { benchmark::DoNotOptimize(this); }
};

void EngineFrame(benchmark::State& state) {
    engine::Engine engine;
    engine.log().set_echo(false);
    engine.scenes().add(0, "bench", [](engine::Scene& s) {
        engine::Object& root = s.create("Root");
        engine::Object* parent = &root;
        for (int i = 1; i < 300; ++i) {
            engine::Object& o = s.create("Object" + std::to_string(i), parent);
            o.add<Idle>();
            if (i % 10 == 0) parent = &o;  // a tree a few levels deep, as screens are
        }
        root.add<Idle>();
    });
    engine.scenes().load_now(0);
    for (auto _ : state) engine.frame(1.0f / 60.0f);
}
BENCHMARK(EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
