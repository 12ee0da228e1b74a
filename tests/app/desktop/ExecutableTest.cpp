// Runs the game executable the way a family or a packager would, without a display: with
// SDL's offscreen video driver and its silent audio driver.

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/StoreLock.h"

namespace {

struct Outcome {
    int status = -1;
    std::string output;  // standard output and standard error together
};

Outcome run(const std::string& env, const std::string& args,
            const std::string& input = "/dev/null") {
    // In sanitizer builds the game's own leak check is off: the graphics libraries SDL loads
    // and unloads again (Mesa for the offscreen driver) leave allocations behind that the
    // leak checker cannot attribute. The drawing code itself is checked in this process.
    std::string cmd = "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 " + env + " " +
                      STARSUMS_GAME_BIN + " " + args + " 2>&1 <" + input;
    Outcome r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
    int raw = pclose(p);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + (WIFSIGNALED(raw) ? WTERMSIG(raw) : 0);
    return r;
}

const char* kHeadless = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy";

class Executable : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/starsums-exe-XXXXXX";
        dir = mkdtemp(pattern);
        prefs = dir + "/prefs.sqlite";
    }
    void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }
    bool exists(const std::string& path) {
        struct stat st {};
        return stat(path.c_str(), &st) == 0;
    }
    std::pair<int, int> png_size(const std::string& path) {
        SDL_Surface* s = IMG_Load(path.c_str());
        if (!s) return {0, 0};
        std::pair<int, int> size{s->w, s->h};
        SDL_FreeSurface(s);
        return size;
    }
    std::string dir;
    std::string prefs;
};

TEST_F(Executable, HelpAndBadCommandLinesAnswerClearly) {
    Outcome help = run("", "--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("usage: starsums"), std::string::npos);
    EXPECT_NE(help.output.find("--device PROFILE"), std::string::npos);

    // The version is the build's project version, and nothing else starts.
    Outcome version = run("", "--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, std::string("starsums ") + STARSUMS_VERSION + "\n");
    EXPECT_EQ(run("", "--version=2").status, 2);

    Outcome bad = run("", "--frobnicate");
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.output, "starsums: unknown option \"--frobnicate\" (see --help)\n");

    Outcome device = run("", "--device watch");
    EXPECT_EQ(device.status, 2);
    EXPECT_NE(device.output.find("unknown device profile \"watch\""), std::string::npos);

    Outcome scene = run(kHeadless, "--scene 42 --frames 1 --prefs " + prefs);
    EXPECT_EQ(scene.status, 2);
    EXPECT_NE(scene.output.find("there is no scene 42"), std::string::npos);
}

TEST_F(Executable, RendersAFrameToAPictureAndKeepsTheStore) {
    const std::string png = dir + "/menu.png";
    Outcome r = run(kHeadless, "--software --size 640x360 --frames 3 --render-png " + png +
                                   " --prefs " + prefs);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(png_size(png), std::make_pair(640, 360));
    EXPECT_TRUE(exists(prefs));
}

TEST_F(Executable, DeviceProfilesKeepTheirProportionsInTheWindow) {
    const std::string png = dir + "/ipad.png";
    Outcome r = run(
        kHeadless, "--software --device ipad --frames 2 --render-png " + png + " --prefs " + prefs);
    EXPECT_EQ(r.status, 0) << r.output;
    auto [w, h] = png_size(png);
    ASSERT_GT(h, 0);
    EXPECT_NEAR(static_cast<double>(w) / h, 2048.0 / 1536.0, 0.01);
}

TEST_F(Executable, NoDisplayIsOneClearLineNotACrash) {
    Outcome r =
        run("SDL_VIDEODRIVER=no-such-driver SDL_AUDIODRIVER=dummy", "--frames 1 --prefs " + prefs);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("starsums: cannot open a display"), std::string::npos) << r.output;
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
}

TEST_F(Executable, MissingSoundFontOrStoreFolderEachSayOneLineAndPlayOn) {
    // No sound device: silent, one line.
    Outcome audio = run("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=no-such-driver",
                        "--frames 2 --prefs " + prefs);
    EXPECT_EQ(audio.status, 0) << audio.output;
    EXPECT_NE(audio.output.find("audio: no sound device"), std::string::npos) << audio.output;

    // A font that cannot be read: text is left out, the game still runs.
    Outcome font = run(kHeadless, "--frames 2 --font /no/such/font.ttf --prefs " + prefs);
    EXPECT_EQ(font.status, 0) << font.output;
    EXPECT_NE(font.output.find("cannot read the font file /no/such/font.ttf"), std::string::npos);

    // A store folder that cannot be made (even root cannot write below /proc): the game
    // plays with a store in memory.
    Outcome store = run(kHeadless, "--frames 2 --prefs /proc/starsums-test/prefs.sqlite");
    EXPECT_EQ(store.status, 0) << store.output;
    EXPECT_NE(store.output.find("progress is kept in memory only"), std::string::npos)
        << store.output;
}

TEST_F(Executable, AScriptDrivesTheConsoleAndTheScreenshotKeyWritesEnlargedPictures) {
    const std::string script = dir + "/script.txt";
    std::ofstream(script) << "scene\n"
                          << "prefs set name string \"Ada\"\n"
                          << "key A\n"
                          << "frame 1\n"
                          << "prefs get name\n";
    Outcome r = run(
        kHeadless, "--software --size 480x270 --frames 8 --script " + script + " --prefs " + prefs);
    EXPECT_EQ(r.status, 0) << r.output;
    // The answers, in order (log lines on standard error may come between them).
    std::size_t at = 0;
    for (const char* answer : {"0\n", "ok\n", "ok\n", "ok\n", "name=\"Ada\"\n"}) {
        at = r.output.find(answer, at);
        ASSERT_NE(at, std::string::npos) << answer << " in " << r.output;
    }
    // The main menu's screenshot key saves into the store's folder at twice the window size.
    EXPECT_EQ(png_size(dir + "/Screenshot0.png"), std::make_pair(960, 540)) << r.output;

    // The console reads standard input while the window runs.
    std::ofstream(dir + "/input.txt") << "scene\nprefs get name\n";
    Outcome console = run(kHeadless, "--console --frames 30 --prefs " + prefs, dir + "/input.txt");
    EXPECT_EQ(console.status, 0) << console.output;
    EXPECT_NE(console.output.find("0\nname=\"Ada\"\n"), std::string::npos) << console.output;

    // What the script stored was committed at quit.
    std::ofstream(script) << "prefs get name\n";
    Outcome again = run(kHeadless, "--frames 2 --script " + script + " --prefs " + prefs);
    EXPECT_NE(again.output.find("name=\"Ada\""), std::string::npos) << again.output;
}

TEST_F(Executable, EveryStartDrawsFreshQuestionsUnlessASeedIsGiven) {
    // The first addition level's first question and the key of its correct answer, read
    // through the console once the start countdown is over.
    std::ofstream(dir + "/input.txt") << "prefs set modus int 2\nload 2\n"
                                      << "press Canvas/Tiers/Easy/Levels/1\nframe\nframe 240\n"
                                      << "get mmultip.aufgabe\nget mmultip.h\n";
    auto first_question = [&](const std::string& extra) {
        Outcome r = run(kHeadless, "--console --frames 3 --size 480x270 --prefs " + prefs + extra,
                        dir + "/input.txt");
        EXPECT_EQ(r.status, 0) << r.output;
        std::size_t at = r.output.find("ok\n\"");
        return at == std::string::npos ? std::string() : r.output.substr(at + 3);
    };
    std::set<std::string> seen;
    for (int start = 0; start < 4; ++start) seen.insert(first_question(""));
    EXPECT_FALSE(seen.count(""));
    // Four starts on one fixed seed would all match; with fresh entropy the chance that they
    // do is far below one in a million.
    EXPECT_GT(seen.size(), 1u);

    EXPECT_EQ(first_question(" --seed 7"), first_question(" --seed 7"));
}

TEST_F(Executable, ASecondCopyOnTheSameStoreSaysSoInALineAndInItsWindowAndCloses) {
    // The first copy plays on until it is told to quit.
    const pid_t first = fork();
    if (first == 0) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const std::string bin = STARSUMS_GAME_BIN;
        execl(bin.c_str(), bin.c_str(), "--prefs", prefs.c_str(), "--frames", "100000",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    bool running = false;
    for (int i = 0; i < 200 && !running; ++i) {
        running = engine::StoreLock(prefs).state() == engine::StoreLock::State::InUse;
        if (!running) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(running) << "the first copy never took its store";

    const auto t0 = std::chrono::steady_clock::now();
    Outcome second = run(kHeadless, "--frames 100000 --prefs " + prefs);
    const double took =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    EXPECT_EQ(second.status, 1);
    const std::string line = "starsums: Starsums is already running with the progress file " +
                             prefs + "; this copy closes\n";
    EXPECT_NE(second.output.find(line), std::string::npos) << second.output;
    // A guard against a copy that never closes, not a measure of speed: a loaded machine or
    // a sanitizer build takes its time.
    EXPECT_LT(took, 60.0);
    // What its window shows before it closes.
    Outcome picture =
        run(kHeadless, "--frames 3 --render-png " + dir + "/second.png --prefs " + prefs);
    EXPECT_EQ(picture.status, 1);
    EXPECT_EQ(png_size(dir + "/second.png"), std::make_pair(1280, 720));

    // The first copy quits as usual and saved what it had.
    kill(first, SIGTERM);
    int raw = 0;
    ASSERT_EQ(waitpid(first, &raw, 0), first);
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << raw;
    EXPECT_EQ(engine::StoreLock(prefs).state(), engine::StoreLock::State::Held);
}

}  // namespace

namespace {

std::string file_text(const std::string& path);

// The answer history of a store, written as CSV without a window; a store that does not
// exist is not made by it.
TEST_F(Executable, ExportHistoryWritesTheStoresAnswersAsCsv) {
    const std::string csv = dir + "/answers.csv";
    Outcome none = run("", "--export-history " + csv + " --prefs " + prefs);
    EXPECT_EQ(none.status, 0) << none.output;
    EXPECT_NE(none.output.find("wrote 0 answers"), std::string::npos) << none.output;
    EXPECT_FALSE(exists(prefs));
    {
        std::ifstream in(csv, std::ios::binary);
        std::string first;
        std::getline(in, first);
        EXPECT_EQ(first,
                  "\xEF\xBB\xBF"
                  "date_time,run,mode,operation,tier,level,drill,question,"
                  "answer,correct,seconds,pace\r");
    }

    // A run in the game: three wrong answers on the first question lose it.
    const std::string script = dir + "/play.txt";
    std::ofstream(script) << "prefs set anfang int 2\nprefs set anfang3 int 2\n"
                             "prefs set modus int 1\nprefs set splevel int 3\n"
                             "prefs set levellos int 3\nprefs set s1 int 2\nprefs set s2 int 9\n"
                             "load 1\nframe 200\nset mmultip.h 4\ncall mmultip.eins\n"
                             "call mmultip.zwei\ncall mmultip.drei\nframe\n";
    Outcome play = run(kHeadless, "--frames 20 --script " + script + " --prefs " + prefs);
    ASSERT_EQ(play.status, 0) << play.output;
    Outcome three = run("", "--export-history=" + csv + " --prefs " + prefs);
    EXPECT_EQ(three.status, 0) << three.output;
    EXPECT_NE(three.output.find("wrote 3 answers"), std::string::npos) << three.output;
    std::ifstream in(csv, std::ios::binary);
    std::string line;
    int rows = 0;
    while (std::getline(in, line)) {
        if (rows++ == 0) continue;
        EXPECT_NE(line.find(",level,multiplication,multiplication,easy,3,,"), std::string::npos)
            << line;
        EXPECT_NE(line.find(",0,"), std::string::npos) << line;
    }
    EXPECT_EQ(rows, 4);

    Outcome unwritable = run("", "--export-history /proc/starsums/answers.csv --prefs " + prefs);
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_NE(unwritable.output.find("cannot write"), std::string::npos) << unwritable.output;
}

TEST_F(Executable, ExportHistoryOnlyReadsTheStoreAndWritesNothingButANewOrRegularFile) {
    const std::string dummy = dir + "/dummy";
    std::ofstream(dummy) << "keep\n";
    const std::string fifo = dir + "/fifo.csv";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string link = dir + "/link.csv";
    ASSERT_EQ(symlink(dummy.c_str(), link.c_str()), 0);
    struct Case {
        const char* what;
        std::string target;
    };
    std::vector<Case> refused = {{"a FIFO", fifo}, {"a link", link}, {"a folder", dir}};
    // A device node of the test's own (a copy of /dev/null), where the system lets it make one.
    const std::string device = dir + "/device.csv";
    const bool have_device = mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    if (have_device) refused.push_back({"a device", device});
    for (const Case& c : refused) {
        Outcome out = run("", "--export-history " + c.target + " --prefs " + prefs);
        EXPECT_EQ(out.status, 1) << c.what << ": " << out.output;
        EXPECT_NE(out.output.find("not a regular file"), std::string::npos) << out.output;
    }
    struct stat info {};
    ASSERT_EQ(lstat(fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    if (have_device) {
        ASSERT_EQ(lstat(device.c_str(), &info), 0);
        EXPECT_TRUE(S_ISCHR(info.st_mode));
    }
    // A link planted at the temporary file's old name is not written through.
    const std::string csv = dir + "/answers.csv";
    ASSERT_EQ(symlink(dummy.c_str(), (csv + ".part").c_str()), 0);
    Outcome planted = run("", "--export-history " + csv + " --prefs " + prefs);
    EXPECT_EQ(planted.status, 0) << planted.output;
    EXPECT_EQ(file_text(dummy), "keep\n");
    EXPECT_NE(file_text(csv).find("date_time,run"), std::string::npos);

    // A damaged store is read or refused, never moved aside: that is the game's to do.
    std::ofstream(prefs, std::ios::binary) << std::string(4096, 'x');
    Outcome damaged = run("", "--export-history " + csv + " --prefs " + prefs);
    EXPECT_EQ(damaged.status, 1) << damaged.output;
    EXPECT_TRUE(exists(prefs));
    EXPECT_FALSE(exists(prefs + ".broken-1"));
    EXPECT_EQ(file_text(prefs), std::string(4096, 'x') + "\n");
}

std::string file_text(const std::string& path) {
    std::ifstream in(path);
    std::string text, line;
    while (std::getline(in, line)) text += line + "\n";
    return text;
}

// The diagnostic lines (the language number of every translated label, say) reach the
// terminal and the log file only with --verbose; the file keeps the rest either way.
TEST_F(Executable, DiagnosticLinesGoToTheLogFileAndToTheTerminalOnlyWhenVerbose) {
    Outcome quiet = run(kHeadless, "--frames 3 --prefs " + prefs);
    EXPECT_EQ(quiet.status, 0) << quiet.output;
    EXPECT_EQ(quiet.output.find("spraache"), std::string::npos) << quiet.output;
    EXPECT_EQ(file_text(dir + "/starsums.log").find("spraache"), std::string::npos);

    Outcome verbose = run(kHeadless, "--verbose --frames 3 --prefs " + prefs);
    EXPECT_EQ(verbose.status, 0) << verbose.output;
    EXPECT_NE(verbose.output.find("spraache"), std::string::npos) << verbose.output;
    EXPECT_NE(file_text(dir + "/starsums.log").find("spraache"), std::string::npos);
}

TEST_F(Executable, WithoutABrowserProgramThePageIsNamedInTheGame) {
    // A PATH without xdg-open: the about button's press finds no browser to hand it to.
    const std::string script = dir + "/about.txt";
    std::ofstream(script) << "prefs set anfang int 2\n"
                          << "prefs set anfang3 int 2\n"
                          << "load 0\n"
                          << "press Canvas/About\n"
                          << "frame\n"
                          << "get linkhinweis.panel\n"
                          << "get linkhinweis.ort\n";
    Outcome r = run(std::string(kHeadless) + " PATH=/nonexistent",
                    "--frames 10 --script " + script + " --prefs " + prefs);
    EXPECT_NE(r.output.find("xdg-open is not installed"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("\nactive\n"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("about.html\""), std::string::npos) << r.output;
}

TEST_F(Executable, SecondsRunTheRealLoopForThatLongAtMostAtTheFrameRate) {
    const auto begun = std::chrono::steady_clock::now();
    Outcome r = run(kHeadless, "--seconds 1.5 --stats --size 640x360 --prefs " + prefs);
    const double took =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_GE(took, 1.5);
    EXPECT_LT(took, 15.0);
    long frames = -1;
    double sent = -1.0;
    const std::string::size_type at = r.output.find("stats: ");
    ASSERT_NE(at, std::string::npos) << r.output;
    const std::string line = r.output.substr(at);
    std::sscanf(line.c_str() + line.find("; ") + 2, "%ld frames", &frames);
    std::sscanf(line.c_str() + line.rfind("; ") + 2, "%lf pixels sent per frame", &sent);
    EXPECT_GE(frames, 1) << line;
    EXPECT_LE(frames, 95) << line;
    // The first frame is sent whole; a menu that shows no change sends far less per frame.
    EXPECT_GT(sent, 0.0) << line;
    EXPECT_LT(sent, 640.0 * 360.0 / 2.0) << line;
}

}  // namespace
