// The game executable with a family: --family, --child, two windows for two children, and
// the answer history of every child in one CSV.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/Family.h"
#include "engine/prefs/StoreLock.h"

namespace {

namespace fs = std::filesystem;

// Runs the real game binary as separate processes against a temporary family folder. The fixture
// registers two children in that folder, and each test then starts the game through a shell, or by
// fork and exec where it must keep running, and judges it by exit status, printed text and the CSV
// it writes. Played runs and exports meet only through the stores on disk, so runs must be played
// before they are exported.
struct Outcome {
    int status = -1;
    std::string output;
};

Outcome run(const std::string& args) {
    // STARSUMS_PREFS is emptied so that a value in the tester's own environment cannot reach the
    // game alongside --family.
    const std::string cmd =
        "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 SDL_VIDEODRIVER=offscreen "
        "SDL_AUDIODRIVER=dummy STARSUMS_PREFS= " +
        std::string(STARSUMS_GAME_BIN) + " " + args + " 2>&1 </dev/null";
    Outcome r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
    // Reading to end of file comes before pclose, so a game with much output cannot block on a
    // full pipe.
    const int raw = pclose(p);
    // A game ended by a signal gives -1, the same as a popen that failed, so neither can pass for
    // an exit status the tests expect.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

// getline removes only the newline, so each CSV row keeps its carriage return. A file that cannot
// be opened gives an empty list.
std::vector<std::string> lines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

class FamilyExecutable : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/starsums-family-exe-XXXXXX";
        dir = mkdtemp(pattern);
        family = dir + "/family";
        // The registry is local to this block, so it is gone before a test starts the game on the
        // folder.
        std::string error;
        auto registry = engine::Family::open(family, error);
        ASSERT_NE(registry, nullptr) << error;
        ASSERT_EQ(registry->add("Ada", 0), engine::Family::Result::Ok);
        ASSERT_EQ(registry->add("Ben", 1), engine::Family::Result::Ok);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Three wrong answers on the first question of a level of modus: a lost run, three rows.
    void lose_a_run(const std::string& child, int modus) {
        const std::string script = dir + "/play-" + child + ".txt";
        // The stream is a temporary, closed at the end of this statement, so the script is
        // complete on disk before the game reads it. Setting mmultip.h to 4 makes the fourth
        // answer the correct one, so eins, zwei and drei are all wrong.
        std::ofstream(script) << "prefs set anfang int 2\nprefs set anfang3 int 2\n"
                                 "prefs set modus int "
                              << modus
                              << "\nprefs set splevel int 3\nprefs set levellos int 3\n"
                                 "load 1\nframe 200\nset mmultip.h 4\ncall mmultip.eins\n"
                                 "call mmultip.zwei\ncall mmultip.drei\nframe\n";
        const Outcome play =
            run("--frames 20 --family " + family + " --child " + child + " --script " + script);
        ASSERT_EQ(play.status, 0) << play.output;
    }

    std::string dir;
    std::string family;
};

TEST_F(FamilyExecutable, AnUnknownChildOrAChildWithPrefsIsOneLine) {
    const Outcome unknown = run("--frames 1 --family " + family + " --child Zed");
    EXPECT_EQ(unknown.status, 1);
    EXPECT_EQ(unknown.output, "starsums: no child is called \"Zed\" (known: Ada, Ben)\n");
    const Outcome both = run("--frames 1 --prefs " + dir + "/p.sqlite --child Ada");
    EXPECT_EQ(both.status, 2);
    EXPECT_NE(both.output.find("cannot go with --family or --child"), std::string::npos)
        << both.output;
}

// Two windows play for two children at once; a second window for the same child closes.
TEST_F(FamilyExecutable, TwoWindowsForTwoChildrenButNotTwoForOne) {
    const pid_t first = fork();
    if (first == 0) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const std::string bin = STARSUMS_GAME_BIN;
        execl(bin.c_str(), bin.c_str(), "--family", family.c_str(), "--child", "Ada", "--frames",
              "100000", static_cast<char*>(nullptr));
        // Reached only if execl fails; _exit leaves without running the test program's own exit
        // handlers in the forked copy.
        _exit(127);
    }
    std::string error;
    auto registry = engine::Family::open(family, error);
    ASSERT_NE(registry, nullptr);
    const std::string ada = registry->store_path(*registry->find("Ada"));
    bool running = false;
    // Polls for up to about 10 seconds (200 tries, 50 ms apart). InUse means another process has
    // the store, and the second window must not start before that.
    for (int i = 0; i < 200 && !running; ++i) {
        running = engine::StoreLock(ada).state() == engine::StoreLock::State::InUse;
        if (!running) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(running) << "the first window never took Ada's store";

    const Outcome again = run("--frames 100000 --family " + family + " --child Ada");
    EXPECT_EQ(again.status, 1);
    EXPECT_NE(again.output.find("already running for Ada"), std::string::npos) << again.output;
    const Outcome ben = run("--frames 3 --family " + family + " --child Ben");
    EXPECT_EQ(ben.status, 0) << ben.output;

    kill(first, SIGTERM);
    int raw = 0;
    ASSERT_EQ(waitpid(first, &raw, 0), first);
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << raw;
}

TEST_F(FamilyExecutable, ExportHistoryWritesEveryChildWithAChildColumnOrOneChild) {
    lose_a_run("Ada", 1);
    lose_a_run("Ben", 2);
    const std::string csv = dir + "/all.csv";
    const Outcome all = run("--family " + family + " --export-history " + csv);
    ASSERT_EQ(all.status, 0) << all.output;
    EXPECT_NE(all.output.find("wrote 6 answers of 2 children"), std::string::npos) << all.output;
    std::vector<std::string> rows = lines(csv);
    // Three rows for each child plus the header make 7; the assertion also guards the indexing
    // below.
    ASSERT_EQ(rows.size(), 7u);
    // The literal is split after the byte order mark because the c of child is a hex digit and
    // would be read into the escape.
    EXPECT_EQ(rows[0],
              "\xEF\xBB\xBF"
              "child,date_time,run,mode,operation,tier,level,drill,question,answer,correct,"
              "seconds,pace\r");
    for (int i = 1; i <= 3; ++i) {
        // rfind from position 0 can match only at the start, so this tests the child column. Ada
        // was registered first, and her rows come first.
        EXPECT_EQ(rows[i].rfind("Ada,", 0), 0u) << rows[i];
        EXPECT_NE(rows[i].find(",multiplication,"), std::string::npos) << rows[i];
    }
    for (int i = 4; i <= 6; ++i) {
        EXPECT_EQ(rows[i].rfind("Ben,", 0), 0u) << rows[i];
        EXPECT_NE(rows[i].find(",addition,"), std::string::npos) << rows[i];
    }

    const std::string one = dir + "/ben.csv";
    const Outcome ben = run("--family " + family + " --child Ben --export-history " + one);
    ASSERT_EQ(ben.status, 0) << ben.output;
    rows = lines(one);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].find("child,"), std::string::npos);
    for (int i = 1; i <= 3; ++i) EXPECT_NE(rows[i].find(",addition,"), std::string::npos);
}

}  // namespace
