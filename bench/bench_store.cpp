// The preference store's two costs inside a frame: the commit at the end of a frame that wrote
// (into a real file in WAL mode), and reads by components from a store of realistic size.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

// A folder under /tmp that is gone after the benchmark.
class TempDir {
  public:
    TempDir() {
        char pattern[] = "/tmp/starsums-bench-store-XXXXXX";
        if (mkdtemp(pattern) != nullptr) m_path = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        if (!m_path.empty()) std::filesystem::remove_all(m_path, ignored);
    }
    const std::string& path() const { return m_path; }

  private:
    std::string m_path;
};

// A frame that changed ten keys (points, stars, experience, a level key or two) and commits.
void StoreCommitTenKeys(benchmark::State& state) {
    TempDir dir;
    engine::Log log;
    log.set_echo(false);
    auto store = engine::PreferenceStore::open_file(dir.path() + "/prefs.sqlite", log);
    if (!store) {
        state.SkipWithError("cannot open the store");
        return;
    }
    for (int i = 0; i < 300; ++i) store->set_int("level" + std::to_string(i), i);
    store->commit();
    std::vector<std::string> keys;
    for (int i = 0; i < 10; ++i) keys.push_back("level" + std::to_string(i * 29));
    std::int32_t frame = 0;
    for (auto _ : state) {
        ++frame;
        for (const std::string& key : keys) store->set_int(key, frame);
        if (!store->commit()) state.SkipWithError("commit failed");
    }
}
BENCHMARK(StoreCommitTenKeys)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// A thousand reads of mixed types from a file store of a few hundred keys, as loaded at start.
void StoreThousandReads(benchmark::State& state) {
    TempDir dir;
    engine::Log log;
    log.set_echo(false);
    auto store = engine::PreferenceStore::open_file(dir.path() + "/prefs.sqlite", log);
    if (!store) {
        state.SkipWithError("cannot open the store");
        return;
    }
    std::vector<std::string> keys;
    for (int i = 0; i < 400; ++i) {
        std::string key = (i % 3 == 0   ? "sterne"
                           : i % 3 == 1 ? "levelfertig"
                                        : "xp") +
                          std::to_string(i);
        if (i % 2 == 0) {
            store->set_float(key, static_cast<float>(i) * 0.5f);
        } else {
            store->set_int(key, i);
        }
        keys.push_back(key);
    }
    store->commit();
    for (auto _ : state) {
        double sum = 0;
        for (std::size_t i = 0; i < 1000; ++i) {
            const std::string& key = keys[(i * 7) % keys.size()];
            sum += i % 2 == 0 ? store->get_float(key) : store->get_int(key);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(StoreThousandReads)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
