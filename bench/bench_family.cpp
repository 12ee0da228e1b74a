// Several children on one device: the picker's first frame beside the main menu's, switching
// from one child to another, and the memory a family of twelve takes beside one child.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Children.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/history/AnswerHistory.h"
#include "engine/platform/DateTime.h"
#include "engine/prefs/Family.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/state/Progress.h"
#include "scenes/Catalogue.h"

namespace {

namespace fs = std::filesystem;

// A family folder with n children who have each played a while (answers in their history).
struct FamilyDir {
    fs::path dir;
    explicit FamilyDir(int n, int answers = 500) {
        dir = fs::temp_directory_path() /
              ("starsums-bench-family-" + std::to_string(getpid()) + "-" + std::to_string(n));
        fs::remove_all(dir);
        engine::Engine e;
        e.log().set_echo(false);
        std::string error;
        e.set_family(engine::Family::open(dir.string(), error));
        for (int i = 0; i < n; ++i) {
            const std::string name = "Kind " + std::to_string(i);
            e.family()->add(name, i % engine::Family::pictures);
            engine::use_child(e, name);
            e.prefs().set_int(game::keys::anfang, 2);
            e.prefs().set_int(game::keys::anfang3, 2);
            e.prefs().set_int(game::keys::sprache, 1);
            e.prefs().set_string(game::keys::name, name);
            for (int a = 0; a < answers; ++a) {
                engine::Answer answer;
                answer.mode = 1;
                answer.operation = 1;
                answer.question = std::to_string(a % 10) + " × 7 = ?";
                answer.answer = std::to_string(a % 10 * 7);
                answer.correct = a % 5 != 0;
                answer.seconds = 2.0f;
                e.history().record(answer);
            }
            e.commit_store();
        }
    }
    ~FamilyDir() { fs::remove_all(dir); }
};

std::unique_ptr<engine::Engine> family_engine(const FamilyDir& family) {
    auto e = std::make_unique<engine::Engine>();
    e->log().set_echo(false);
    std::string error;
    e->set_family(engine::Family::open(family.dir.string(), error));
    engine::use_child(*e, "Kind 0");
    scenes::register_all(e->scenes());
    return e;
}

// The first frame of a screen: built, started and one frame run (drawing is the front end's).
void first_frame(benchmark::State& state, int scene, int children) {
    FamilyDir family(children);
    std::unique_ptr<engine::Engine> e = family_engine(family);
    for (auto _ : state) {
        e->scenes().load_now(scene);
        e->frame(1.0f / 60.0f);
        benchmark::ClobberMemory();
    }
}

void MainMenuFirstFrame(benchmark::State& state) {
    first_frame(state, scenes::kMainMenu, 1);
}
BENCHMARK(MainMenuFirstFrame)->Unit(benchmark::kMicrosecond);

void PickerFirstFrame(benchmark::State& state) {
    first_frame(state, scenes::kPicker, static_cast<int>(state.range(0)));
}
BENCHMARK(PickerFirstFrame)->Arg(2)->Arg(12)->Unit(benchmark::kMicrosecond);

// Choosing another child on the picker: the store and history of the one go, the other's
// come, and the main menu's first frame runs on them.
void SwitchChild(benchmark::State& state) {
    FamilyDir family(2, static_cast<int>(state.range(0)));
    std::unique_ptr<engine::Engine> e = family_engine(family);
    int i = 0;
    for (auto _ : state) {
        engine::use_child(*e, (i++ % 2 == 0) ? "Kind 1" : "Kind 0");
        e->scenes().load_now(scenes::kMainMenu);
        e->frame(1.0f / 60.0f);
        benchmark::DoNotOptimize(e->history().size());
    }
}
BENCHMARK(SwitchChild)->Arg(500)->Arg(20000)->Unit(benchmark::kMillisecond);

long resident_kib() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// What a running game holds with n children: the family, the picker shown, one child playing.
void FamilyMemory(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    FamilyDir family(n);
    long grew = 0;
    for (auto _ : state) {
        const long before = resident_kib();
        std::unique_ptr<engine::Engine> e = family_engine(family);
        e->scenes().load_now(scenes::kPicker);
        e->frame(1.0f / 60.0f);
        e->scenes().load_now(scenes::kMainMenu);
        e->frame(1.0f / 60.0f);
        grew = resident_kib() - before;
        benchmark::DoNotOptimize(e.get());
    }
    state.counters["rss_growth_kib"] = static_cast<double>(grew);
}
BENCHMARK(FamilyMemory)->Arg(1)->Arg(12)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
