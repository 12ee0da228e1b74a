#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/SceneManager.h"
#include "engine/history/AnswerHistory.h"
#include "engine/platform/DateTime.h"
#include "engine/ui/Button.h"
#include "tests/scenes/support/LevelRunFixture.h"

namespace {

using engine::PreferenceStore;

const char* const kWonAgain = "Canvas/geschafft/RechtsSlot/m3";

// Every key a won run of addition level 3 (easy tier) writes.
const std::vector<std::string> kWinKeys = {"einfachadd", "-997add", "sterneadd", "3add", "xp0"};

// Keeps the keys of every save, in order, so a test sees what reached the file together.
class SaveLog : public PreferenceStore::Backend {
  public:
    using Saves = std::vector<std::set<std::string>>;
    // Shared, since the engine (and its last commit) outlives the test's own members.
    explicit SaveLog(std::shared_ptr<Saves> saves) : m_saves(std::move(saves)) {}
    std::map<std::string, PreferenceStore::Value, std::less<>> load() override { return {}; }
    bool save(bool, const std::map<std::string, std::optional<PreferenceStore::Value>, std::less<>>&
                        changes) override {
        std::set<std::string> keys;
        for (const auto& change : changes) keys.insert(change.first);
        m_saves->push_back(std::move(keys));
        return true;
    }

  private:
    std::shared_ptr<Saves> m_saves;
};

class WonRunCommit : public LevelRunFixture {
  protected:
    WonRunCommit() {
        engine.set_prefs(std::make_unique<PreferenceStore>(std::make_unique<SaveLog>(m_saves)));
    }

    // Starts addition level 3 and plays it to the winning answer's frame.
    void play_to_the_win() {
        select(2, 3, 0);
        prefs().set_int(game::keys::xp0, 100);
        prefs().set_int(game::keys::max, 1000);
        prefs().set_int(game::keys::level0, 1);
        engine.commit_store();
        start();
        run_countdown();
        win_quickly(1.0f / 60.0f);
    }

    // The saves, since `from`, that carry any key of the win.
    std::vector<std::set<std::string>> win_saves(std::size_t from) const {
        std::vector<std::set<std::string>> out;
        for (std::size_t i = from; i < saves.size(); ++i) {
            for (const std::string& k : kWinKeys) {
                if (saves[i].count(k)) {
                    out.push_back(saves[i]);
                    break;
                }
            }
        }
        return out;
    }

    std::shared_ptr<SaveLog::Saves> m_saves = std::make_shared<SaveLog::Saves>();
    SaveLog::Saves& saves = *m_saves;
};

TEST_F(WonRunCommit, TheWholeWinReachesTheFileInTheCommitOfTheStoredExperience) {
    play_to_the_win();
    const std::size_t before = saves.size();
    // Star award, counters and the experience bar run to their end: nothing of the win yet.
    frames(60 * 12, 1.0f / 60.0f);
    EXPECT_EQ(prefs().get_int("einfachadd"), 1);
    EXPECT_TRUE(multi->won_run_hold.active());
    EXPECT_TRUE(win_saves(before).empty());

    press(kWonAgain);
    // A level-up takes a frame of its own before the experience is stored.
    frames(5, 1.0f / 60.0f);
    const auto landed = win_saves(before);
    ASSERT_EQ(landed.size(), 1u);
    for (const std::string& k : kWinKeys) EXPECT_EQ(landed[0].count(k), 1u) << k;
    EXPECT_EQ(landed[0].count("max"), 1u);
}

TEST_F(WonRunCommit, LeavingTheSceneMidWinStillBooksItWholeInOneCommit) {
    play_to_the_win();
    const std::size_t before = saves.size();
    frames(3, 1.0f / 60.0f);
    // The pause menu's way out: the scene ends before the post-run menu stored anything.
    engine.scenes().load(scenes::kMainMenu);
    engine.frame(1.0f / 60.0f);
    ASSERT_EQ(engine.scenes().active_index(), scenes::kMainMenu);
    EXPECT_FALSE(prefs().held());
    const auto landed = win_saves(before);
    ASSERT_EQ(landed.size(), 1u);
    for (const std::string& k : kWinKeys) EXPECT_EQ(landed[0].count(k), 1u) << k;
    EXPECT_GT(prefs().get_int(game::keys::xp0), 100);
}

TEST_F(WonRunCommit, APauseOnTheWonPanelCommitsTheWholeWinAndTheMenuAddsNothingToIt) {
    play_to_the_win();
    const std::size_t before = saves.size();
    frames(2, 1.0f / 60.0f);
    engine.application_pause(true);
    EXPECT_FALSE(prefs().dirty());
    const auto landed = win_saves(before);
    ASSERT_EQ(landed.size(), 1u);
    for (const std::string& k : kWinKeys) EXPECT_EQ(landed[0].count(k), 1u) << k;
    const game::Experience booked = game::read_experience(prefs());
    const std::int32_t stars = prefs().get_int("-997add");
    EXPECT_GT(booked.xp, 100);
    EXPECT_GT(stars, 0);

    engine.application_pause(false);
    // The bar runs on and the menu stores the experience: the same figures, not twice.
    frames(60 * 12, 1.0f / 60.0f);
    press(kWonAgain);
    frames(5, 1.0f / 60.0f);
    const game::Experience after = game::read_experience(prefs());
    EXPECT_EQ(after.xp, booked.xp);
    EXPECT_EQ(after.level, booked.level);
    EXPECT_EQ(after.max, booked.max);
    EXPECT_EQ(prefs().get_int("-997add"), stars);
    EXPECT_EQ(prefs().get_int("einfachadd"), 1);
}

TEST_F(WonRunCommit, AQuitOnTheWonPanelKeepsTheWholeWin) {
    // A win worth more than a bar: the level-up lands too.
    play_to_the_win();
    const std::size_t before = saves.size();
    frames(2, 1.0f / 60.0f);
    const float earned = multi->punktebonus;
    engine.scenes().unload();
    EXPECT_TRUE(prefs().commit_at_quit().empty());
    const auto landed = win_saves(before);
    ASSERT_EQ(landed.size(), 1u);
    for (const std::string& k : kWinKeys) EXPECT_EQ(landed[0].count(k), 1u) << k;
    const game::Experience e = game::read_experience(prefs());
    EXPECT_EQ(e.xp, game::experience_after({100, 1000, 1}, earned).xp);
}

TEST_F(WonRunCommit, AStepWithoutAFinisherKeepsItsChangesFromAPause) {
    auto hold = prefs().hold();
    prefs().set_int("half", 1);
    engine.application_pause(true);
    EXPECT_TRUE(prefs().dirty());
    engine.application_pause(false);
    hold.release();
    engine.frame(1.0f / 60.0f);
    EXPECT_FALSE(prefs().dirty());
    ASSERT_FALSE(saves.empty());
    EXPECT_EQ(saves.back().count("half"), 1u);
}

TEST(Experience, ARunAddsItsPointsAndLevelsUpOncePerFullBar) {
    struct Case {
        game::Experience before;
        float earned;
        game::Experience after;
    };
    const Case cases[] = {
        {{100, 1000, 1}, 250.5f, {350, 1000, 1}},   // halves go to the even neighbour
        {{900, 1000, 1}, 100.0f, {0, 1500, 2}},     // exactly a full bar levels up
        {{900, 1000, 1}, 1700.0f, {100, 2000, 3}},  // two bars in one run
        {{0, 0, 1}, 10.0f, {10, 500, 2}},           // no cost yet: one level-up, then 500
    };
    for (const Case& c : cases) {
        const game::Experience e = game::experience_after(c.before, c.earned);
        EXPECT_EQ(e.xp, c.after.xp) << c.earned;
        EXPECT_EQ(e.max, c.after.max) << c.earned;
        EXPECT_EQ(e.level, c.after.level) << c.earned;
    }
    // An edited store's negative cost wraps round to a positive one in bounded time.
    const game::Experience odd = game::experience_after({0, INT32_MIN, 1}, 1e30f);
    EXPECT_GT(odd.level, 1);
}

// ---- SIGKILL around the win ---------------------------------------------------------------
// This process plays a level run up to its last question, with the store in memory; then, 200
// times, a child forked from that moment takes a real store file (a copy of the same keys),
// wins the run and presses "play again", and is killed at a random moment of that stretch.
// The file must then hold the whole win or none of it. About a second for the 200 kills.

constexpr std::int32_t kStartXp = 100;
// Tenth-of-a-second frames: the same steps in fewer frames.
constexpr float kDt = 0.1f;

void press_in(engine::Engine& e, const std::string& path) {
    e.scenes().active()->find(path)->get<engine::Button>()->press();
}

// Plays the run of e up to the moment its tenth question is open.
bool play_to_the_last_question(engine::Engine& e) {
    if (!e.scenes().load_now(scenes::kLevelRun)) return false;
    auto* multi = e.scenes().active()->first<game::mmultip>();
    for (int i = 0; i < 400 && multi->lol != 3; ++i) e.frame(0.25f);
    for (int q = 0; q < 10; ++q) {
        for (int i = 0; i < 50 && multi->o != 2; ++i) e.frame(kDt);
        if (multi->o != 2) return false;
        if (q == 9) return true;
        press_in(e, "Canvas/Antworten/Answer" + std::to_string(multi->h));
        e.frame(kDt);
    }
    return false;
}

// How a child ends its win: as a player who plays on, one who sends the game to the
// background on the won panel and comes back, or one who quits on the won panel.
enum class WinEnd { PlayOn, PauseOnThePanel, QuitOnThePanel };

[[noreturn]] void win_in_child(engine::Engine& e, const std::string& file, int ready_fd,
                               WinEnd end) {
    // The store file only now: an SQLite connection must not cross a fork.
    auto store = PreferenceStore::open_file(file, e.log());
    if (!store) _exit(2);
    e.set_prefs(std::move(store));
    auto* multi = e.scenes().active()->first<game::mmultip>();
    char c = 'r';
    if (write(ready_fd, &c, 1) != 1) _exit(5);
    press_in(e, "Canvas/Antworten/Answer" + std::to_string(multi->h));
    if (end == WinEnd::PlayOn) {
        for (int i = 0; i < 120; ++i) e.frame(kDt);
        press_in(e, kWonAgain);
        for (int i = 0; i < 5; ++i) e.frame(kDt);
    } else {
        for (int i = 0; i < 12; ++i) e.frame(kDt);
        if (end == WinEnd::PauseOnThePanel) {
            e.application_pause(true);
            for (int i = 0; i < 5; ++i) e.frame(kDt);
            e.application_pause(false);
            for (int i = 0; i < 110; ++i) e.frame(kDt);
            press_in(e, kWonAgain);
            for (int i = 0; i < 5; ++i) e.frame(kDt);
        } else {
            e.scenes().unload();
            if (!e.prefs().commit_at_quit().empty()) _exit(7);
        }
    }
    c = 'd';
    if (write(ready_fd, &c, 1) != 1) _exit(6);
    // Waits to be killed, so every child ends the same way.
    for (;;) pause();
}

struct Outcome {
    bool won = false;
    bool half = false;
    std::string text;
};

Outcome inspect(const std::string& file) {
    engine::Log log;
    log.set_echo(false);
    auto store = PreferenceStore::open_file(file, log);
    Outcome out;
    if (!store) {
        out.half = true;
        out.text = "no store";
        return out;
    }
    const std::int32_t tier = store->get_int("einfachadd");
    const std::int32_t stars = store->get_int("-997add");
    const std::int32_t total = store->get_int("sterneadd");
    const std::int32_t done = store->get_int("3add");
    const std::int32_t xp = store->get_int("xp0");
    // The nine answers before the win land in the first commit of the child, the tenth
    // belongs to the win.
    engine::Clock clock;
    engine::AnswerHistory history(clock);
    history.attach(*store, log);
    const std::size_t rows = history.size();
    history.close();
    out.text = "tier " + std::to_string(tier) + " stars " + std::to_string(stars) + " total " +
               std::to_string(total) + " completion " + std::to_string(done) + " xp " +
               std::to_string(xp) + " rows " + std::to_string(rows);
    const bool none = tier == 0 && stars == 0 && total == 0 && done == 0 && xp == kStartXp &&
                      (rows == 0 || rows == 9);
    const bool all =
        tier == 1 && stars > 0 && total == stars && done == 3 && xp > kStartXp && rows == 10;
    out.won = all;
    out.half = !none && !all;
    return out;
}

class WonRunKill : public ::testing::TestWithParam<WinEnd> {};

TEST_P(WonRunKill, TwoHundredKillsAroundTheWinLeaveNoHalfWrittenWin) {
    const WinEnd end = GetParam();
    char pattern[] = "/tmp/starsums-win-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    const std::string base = dir + "/base.sqlite";
    const std::pair<const char*, std::int32_t> keys[] = {
        {"modus", 2},  {"levellosadd", 3}, {"leveladd", 3}, {"spleveladd", 3},
        {"s1add", 2},  {"s2add", 10},      {"sschwadd", 2}, {"xp0", kStartXp},
        {"max", 1000}, {"level0", 1},      {"anfang", 2},   {"anfang3", 2}};
    {
        engine::Log log;
        log.set_echo(false);
        auto store = PreferenceStore::open_file(base, log);
        ASSERT_NE(store, nullptr);
        for (const auto& [key, value] : keys) store->set_int(key, value);
        ASSERT_TRUE(store->commit());
    }
    engine::Engine e;
    e.log().set_echo(false);
    for (const auto& [key, value] : keys) e.prefs().set_int(key, value);
    scenes::register_all(e.scenes());
    ASSERT_TRUE(play_to_the_last_question(e));
    // The sounds are made once here, so each child plays them at once.
    engine::clips::fanfare();
    engine::clips::click();

    const std::string file = dir + "/prefs.sqlite";
    auto fresh_copy = [&] {
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::filesystem::remove(file + suffix);
        }
        std::filesystem::copy_file(base, file);
    };
    // Runs one child; kill_after < 0 lets it finish. Returns how long the win took (µs).
    auto run = [&](long kill_after_us) -> long {
        fresh_copy();
        int fds[2];
        EXPECT_EQ(pipe(fds), 0);
        pid_t child = fork();
        if (child == 0) {
            close(fds[0]);
            win_in_child(e, file, fds[1], end);
        }
        close(fds[1]);
        char c = 0;
        long took = -1;
        if (read(fds[0], &c, 1) == 1 && c == 'r') {
            const auto t0 = std::chrono::steady_clock::now();
            if (kill_after_us >= 0) {
                std::this_thread::sleep_for(std::chrono::microseconds(kill_after_us));
            } else if (read(fds[0], &c, 1) == 1 && c == 'd') {
                took = static_cast<long>(std::chrono::duration_cast<std::chrono::microseconds>(
                                             std::chrono::steady_clock::now() - t0)
                                             .count());
            }
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(fds[0]);
        return took;
    };

    // The longest of three whole wins: a busy machine stretches some of them.
    long whole = 0;
    for (int i = 0; i < 3; ++i) {
        const long took = run(-1);
        ASSERT_GT(took, 0) << "the child did not finish its win";
        const Outcome finished = inspect(file);
        ASSERT_TRUE(finished.won) << finished.text;
        whole = std::max(whole, took);
    }

    std::mt19937 rng(20261223u);
    // Up to twice the whole stretch, so some kills come after the win's commit.
    std::uniform_int_distribution<long> when(0, 2 * whole);
    int half = 0, won = 0, none = 0;
    for (int i = 0; i < 200; ++i) {
        run(when(rng));
        const Outcome o = inspect(file);
        if (o.half) {
            ++half;
            ADD_FAILURE() << "half-written win after kill " << i << ": " << o.text;
        } else if (o.won) {
            ++won;
        } else {
            ++none;
        }
    }
    EXPECT_EQ(half, 0);
    // The kills must have landed on both sides of the commit to mean anything.
    EXPECT_GT(won, 0);
    EXPECT_GT(none, 0);
    RecordProperty("won", won);
    RecordProperty("not_won", none);
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(WinEnds, WonRunKill,
                         ::testing::Values(WinEnd::PlayOn, WinEnd::PauseOnThePanel,
                                           WinEnd::QuitOnThePanel));

}  // namespace
