#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/quiz/LevelRunFixture.h"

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

TEST_F(WonRunCommit, LeavingTheSceneMidWinStillBooksItInOneCommit) {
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
    for (const char* k : {"einfachadd", "-997add", "sterneadd", "3add"}) {
        EXPECT_EQ(landed[0].count(k), 1u) << k;
    }
}

TEST_F(WonRunCommit, PauseAndQuitCommitWhatAHoldKeptBack) {
    play_to_the_win();
    const std::size_t before = saves.size();
    frames(2, 1.0f / 60.0f);
    EXPECT_TRUE(prefs().dirty());
    engine.application_pause(true);
    EXPECT_FALSE(prefs().dirty());
    EXPECT_EQ(win_saves(before).size(), 1u);
    engine.application_pause(false);
    // The hold stays until the menu: later writes of the win wait again.
    frames(60 * 12, 1.0f / 60.0f);
    EXPECT_TRUE(prefs().dirty());
    engine.commit_store();
    EXPECT_FALSE(prefs().dirty());
}

// ---- SIGKILL around the win ---------------------------------------------------------------
// A child process plays a level run with a real store file up to the last question, says so,
// then wins it and presses "play again"; the parent kills it at a random moment of that stretch.
// The file must then hold the whole win or none of it. 200 kills in a few seconds.

constexpr std::int32_t kStartXp = 100;

[[noreturn]] void play_win_in_child(const std::string& file, int ready_fd) {
    engine::Engine e;
    e.log().set_echo(false);
    auto store = PreferenceStore::open_file(file, e.log());
    if (!store) _exit(2);
    e.set_prefs(std::move(store));
    scenes::register_all(e.scenes());
    if (!e.scenes().load_now(scenes::kLevelRun)) _exit(3);
    auto* multi = e.scenes().active()->first<game::mmultip>();
    // Tenth-of-a-second frames: the same steps in fewer frames, so 200 children stay quick.
    const float dt = 0.1f;
    for (int i = 0; i < 400 && multi->lol != 3; ++i) e.frame(0.25f);
    auto answer = [&](int k) {
        std::string path = "Canvas/Antworten/Answer" + std::to_string(k);
        e.scenes().active()->find(path)->get<engine::Button>()->press();
    };
    for (int q = 0; q < 10; ++q) {
        for (int i = 0; i < 50 && multi->o != 2; ++i) e.frame(dt);
        if (multi->o != 2) _exit(4);
        if (q == 9) {
            char c = 'r';
            if (write(ready_fd, &c, 1) != 1) _exit(5);
        }
        answer(multi->h);
        e.frame(dt);
    }
    for (int i = 0; i < 120; ++i) e.frame(dt);
    e.scenes().active()->find(kWonAgain)->get<engine::Button>()->press();
    for (int i = 0; i < 5; ++i) e.frame(dt);
    char c = 'd';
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
    out.text = "tier " + std::to_string(tier) + " stars " + std::to_string(stars) + " total " +
               std::to_string(total) + " completion " + std::to_string(done) + " xp " +
               std::to_string(xp);
    const bool none = tier == 0 && stars == 0 && total == 0 && done == 0 && xp == kStartXp;
    const bool all = tier == 1 && stars > 0 && total == stars && done == 3 && xp > kStartXp;
    out.won = all;
    out.half = !none && !all;
    return out;
}

TEST(WonRunKill, TwoHundredKillsAroundTheWinLeaveNoHalfWrittenWin) {
    char pattern[] = "/tmp/starsums-win-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    const std::string base = dir + "/base.sqlite";
    {
        engine::Engine e;
        e.log().set_echo(false);
        auto store = PreferenceStore::open_file(base, e.log());
        ASSERT_NE(store, nullptr);
        store->set_int("modus", 2);
        store->set_int("levellosadd", 3);
        store->set_int("leveladd", 3);
        store->set_int("spleveladd", 3);
        store->set_int("s1add", 2);
        store->set_int("s2add", 10);
        store->set_int("sschwadd", 2);
        store->set_int("xp0", kStartXp);
        store->set_int("max", 1000);
        store->set_int("level0", 1);
        ASSERT_TRUE(store->commit());
    }
    // The sounds are made once here, so each child starts playing at once.
    engine::clips::music(1);
    engine::clips::correct();
    engine::clips::wrong();
    engine::clips::rattle();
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
            play_win_in_child(file, fds[1]);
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

    const long whole = run(-1);
    ASSERT_GT(whole, 0) << "the child did not finish its win";
    const Outcome finished = inspect(file);
    ASSERT_TRUE(finished.won) << finished.text;

    std::mt19937 rng(20261223u);
    // A little beyond the whole stretch, so some kills come after the win's commit.
    std::uniform_int_distribution<long> when(0, whole + whole / 5);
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

}  // namespace
