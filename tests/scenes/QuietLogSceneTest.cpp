// A quarter of an hour of play leaves a log file a person can read: the per-frame figures of
// the runs stay in the log's sink (the console's log command reads them) and out of the file.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Input.h"
#include "engine/prefs/PreferenceStore.h"
#include "scenes/Catalogue.h"
#include "tests/scenes/support/MenuScenes.h"
#include "tests/support/Look.h"

namespace {

namespace fs = std::filesystem;

class QuietLog : public MenuScenes {
  protected:
    static constexpr float kDt = 1.0f / 30.0f;

    void SetUp() override {
        dir = fs::temp_directory_path() / ("starsums-quiet-log-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        ASSERT_TRUE(engine.log().open_file((dir / "starsums.log").string()));
    }
    void TearDown() override { fs::remove_all(dir); }

    void play(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kDt); ++i) engine.frame(kDt);
        played += seconds;
    }
    void key(engine::Key k) {
        engine.input().queue_key(k);
        play(kDt);
    }
    // One level run to its end: right answers, or wrong ones until the hearts are gone.
    void level_run(int mode, bool win) {
        prefs().set_int("modus", mode);
        load(scenes::kLevelRun);
        play(5.0f);
        const engine::Key digits[] = {engine::Key::Digit1, engine::Key::Digit2, engine::Key::Digit3,
                                      engine::Key::Digit4};
        for (int i = 0; i < 12; ++i) {
            engine::Component* run = look::first(scene(), "mmultip");
            const std::int32_t h = run != nullptr ? look::get_int(*run, "h") : 0;
            if (h < 1 || h > 4) break;
            key(digits[win ? h - 1 : h % 4]);
            play(1.5f);
        }
        play(12.0f);  // the result panel rolls its counters up
    }

    fs::path dir;
    float played = 0.0f;
};

TEST_F(QuietLog, AQuarterOfAnHourOfPlayWritesFewLines) {
    prefs().set_int("anfang", 2);
    prefs().set_int("anfang3", 2);
    prefs().set_int("spalter", 11);
    const int modes[] = {1, 2, 3, 4, 5, 6, 2107};
    for (int round = 0; played < 15.0f * 60.0f; ++round) {
        load(scenes::kMainMenu);
        play(3.0f);
        level_run(modes[round % 7], round % 3 != 2);
        load(scenes::kModeSelection);
        play(2.0f);
        load(scenes::kMultiplicationDrill);
        play(3.0f);
        for (int i = 0; i < 10; ++i) {
            key(engine::Key::Digit1);
            play(1.0f);
        }
        load(scenes::kDailyChallenge);
        play(3.0f);
    }
    engine.log().flush();
    std::ifstream in(dir / "starsums.log");
    int lines = 0;
    std::string line, first;
    while (std::getline(in, line)) {
        if (lines++ == 0) first = line;
    }
    std::printf("log file: %d lines after %.0f s of play\n", lines, static_cast<double>(played));
    EXPECT_LT(lines, 200) << "first line: " << first;
    // The diagnostic lines are still there for whoever reads the sink.
    int traced = 0;
    for (const auto& l : engine.log().lines()) traced += l.level == engine::Log::Level::Debug;
    EXPECT_GT(traced, 200);
}

}  // namespace
