// Runs the real starsums-console binary, as scripts and tools do.

#include <gtest/gtest.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/prefs/StoreLock.h"

namespace {

namespace fs = std::filesystem;

// The -1 in status stays when the pipes could not be made and is set again when the child did not
// exit by itself, so a check for 0, 1 or 2 cannot pass by accident.
struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

// Starts the binary with args, feeds input to its standard input through a pipe and
// collects both output streams until it exits.
Result run_console(const std::vector<std::string>& args, const std::string& input = {}) {
    // In each pair index 0 is the read end and index 1 the write end: the child reads in_pipe[0]
    // and writes out_pipe[1] and err_pipe[1], and the parent keeps the opposite ends.
    int in_pipe[2], out_pipe[2], err_pipe[2];
    if (pipe(in_pipe) != 0 || pipe(out_pipe) != 0 || pipe(err_pipe) != 0) {
        ADD_FAILURE() << "pipe failed";
        return {};
    }
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(in_pipe[0], 0);
        dup2(out_pipe[1], 1);
        dup2(err_pipe[1], 2);
        // The child closes the originals once dup2 has copied them to 0, 1 and 2. If it kept
        // in_pipe[1], its own standard input would never reach end of file, because a pipe ends
        // only when every write end is closed.
        for (int fd :
             {in_pipe[0], in_pipe[1], out_pipe[0], out_pipe[1], err_pipe[0], err_pipe[1]}) {
            close(fd);
        }
        std::vector<char*> argv;
        std::string bin = STARSUMS_CONSOLE_BIN;
        argv.push_back(bin.data());
        // execv takes pointers to writable characters, so the arguments are copied into strings
        // that stay alive until the call. argv[0] is the binary's path and a null pointer ends the
        // list.
        std::vector<std::string> copy = args;
        for (auto& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(bin.c_str(), argv.data());
        // Reached only when execv failed. _exit skips the exit handlers and stream buffers
        // inherited from the test process; 127 is what a shell reports for a command it cannot
        // find.
        _exit(127);
    }
    // The parent must let go of the child's ends, or its reads would never return 0 and the loop
    // below would wait for output that cannot come.
    close(in_pipe[0]);
    close(out_pipe[1]);
    close(err_pipe[1]);
    // A child that stops reading must not kill the test with SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);

    Result r;
    std::size_t written = 0;
    int in_fd = in_pipe[1];
    // With nothing to send, the write end is closed at once, so a console that reads standard
    // input meets end of file instead of waiting.
    if (input.empty()) {
        close(in_fd);
        in_fd = -1;
    }
    bool out_open = true, err_open = true;
    // Both output streams are watched together: read one after the other, a child blocked on a
    // full error pipe would never finish its standard output. The loop ends when both have reached
    // end of file.
    while (out_open || err_open) {
        pollfd fds[3];
        int n = 0;
        // Places in fds for this round, -1 for a stream that is not polled. With standard output
        // closed and the input sent, only the error stream is left: err_i is 0 and n is 1.
        int out_i = -1, err_i = -1, in_i = -1;
        if (out_open) {
            fds[n] = {out_pipe[0], POLLIN, 0};
            out_i = n++;
        }
        if (err_open) {
            fds[n] = {err_pipe[0], POLLIN, 0};
            err_i = n++;
        }
        if (in_fd >= 0) {
            fds[n] = {in_fd, POLLOUT, 0};
            in_i = n++;
        }
        // A minute of silence means a hung console; a loaded machine is slow, not hung.
        if (poll(fds, static_cast<nfds_t>(n), 60000) <= 0) {
            if (errno == EINTR) continue;
            ADD_FAILURE() << "the console did not finish";
            // The killed child is still collected by waitpid below, and its status becomes -1.
            kill(pid, SIGKILL);
            break;
        }
        char buf[4096];
        // POLLHUP counts as readable because a closed write end may report nothing else; the read
        // then returns 0 and marks the stream closed. Each round takes at most 4096 bytes, so 5000
        // waiting bytes arrive as 4096, then 904, then the end.
        auto drain = [&](int i, int fd, std::string& into, bool& open) {
            if (i < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) return;
            const ssize_t got = read(fd, buf, sizeof buf);
            if (got <= 0) {
                open = false;
            } else {
                into.append(buf, static_cast<std::size_t>(got));
            }
        };
        drain(out_i, out_pipe[0], r.out, out_open);
        drain(err_i, err_pipe[0], r.err, err_open);
        // POLLERR means the child no longer reads. The write then fails with SIGPIPE ignored, and
        // the rest of the input is dropped.
        if (in_i >= 0 && (fds[in_i].revents & (POLLOUT | POLLERR | POLLHUP))) {
            const ssize_t put = write(in_fd, input.data() + written, input.size() - written);
            if (put > 0) written += static_cast<std::size_t>(put);
            // Closing after the last byte is what gives the console its end of file; without it
            // the console would wait for more commands and the loop for its output.
            if (put <= 0 || written == input.size()) {
                close(in_fd);
                in_fd = -1;
            }
        }
    }
    // The input is still open here if the child closed both outputs before taking it all, or was
    // killed.
    if (in_fd >= 0) close(in_fd);
    close(out_pipe[0]);
    close(err_pipe[0]);
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    return r;
}

// Gives each test its own folder, named after the process and the test, so that tests running side
// by side do not share a store file.
struct RunnerFixture : ::testing::Test {
    fs::path dir;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() /
              ("starsums-runner-" + std::to_string(getpid()) + "-" + info->name());
        // A process id can come round again, so leftovers under the same name are cleared first.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path write_file(const std::string& name, const std::string& text) {
        const fs::path p = dir / name;
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete before a console is started on it.
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
};

// The comment and the blank line get no answer, which leaves 17 commands for the answers below.
// The quoted name checks that escaped quotes and non-ASCII text survive parsing and printing.
const std::string kScript =
    "# a script as a tool would write it\n"
    "scene\n"
    "load 99\n"
    "prefs set volume float 0.7\n"
    "prefs set name string \"Zoë \\\"Z\\\"\"\n"
    "prefs get volume\n"
    "\n"
    "prefs dump\n"
    "rand 1 2 3\n"
    "seed 7\n"
    "clock 2024-05-01T08:00:00.0000000+02:00\n"
    "clock +30h\n"
    "device width=1080 height=2340 platform=Android model=\"Pixel 7\" language=de\n"
    "key Escape\n"
    "frame 2\n"
    "log\n"
    "events\n"
    "bogus\n"
    "scene\n";

// There are 18 lines for 17 commands because the dump prints two keys, name before volume although
// volume was set first. The log and event lists are empty and show just their closing "end". The
// failed load leaves the scene at -1, as the last answer confirms.
const std::string kAnswers =
    "-1\n"
    "error: unknown scene index 99\n"
    "ok\n"
    "ok\n"
    "volume=0.7\n"
    "name=\"Zoë \\\"Z\\\"\"\n"
    "volume=0.7\n"
    "ok\n"
    "ok\n"
    "ok\n"
    "ok\n"
    "ok\n"
    "ok\n"
    "ok\n"
    "end\n"
    "end\n"
    "error: unknown command \"bogus\"\n"
    "-1\n";

TEST_F(RunnerFixture, AnswersAScriptFileAndTheSameScriptOnStandardInput) {
    const fs::path script = write_file("script.txt", kScript);
    const Result from_file = run_console({script.string()});
    EXPECT_EQ(from_file.out, kAnswers);
    // A command answered an error, so the run says so, after running every line.
    EXPECT_EQ(from_file.status, 1);
    // Command errors are answers, so they appear on standard output in their place and not on the
    // error stream.
    EXPECT_EQ(from_file.err, "");

    const Result from_stdin = run_console({}, kScript);
    EXPECT_EQ(from_stdin.out, kAnswers);
    EXPECT_EQ(from_stdin.status, 1);

    // A lone dash names standard input as the script.
    const Result dash = run_console({"-"}, kScript);
    EXPECT_EQ(dash.out, kAnswers);
}

TEST_F(RunnerFixture, LoadsTheGameScenes) {
    // The scene is asked again after three frames to show that running frames does not leave it.
    const Result r = run_console({}, "load 0\nscene\nframe 3\nscene\n");
    EXPECT_EQ(r.out, "ok\n0\nok\n0\n");
    EXPECT_EQ(r.status, 0);
}

TEST_F(RunnerFixture, EscapePausesARunAsItDoesInTheWindow) {
    const Result r = run_console({},
                                 "prefs set modus int 2\n"
                                 "prefs set s1add int 2\n"
                                 "prefs set s2add int 9\n"
                                 "load 1\n"
                                 "frame 200\n"
                                 "key Escape\n"
                                 "frame\n"
                                 "get pause.GameisPaused\n"
                                 "get pause.pauseMenuUi\n"
                                 "get timer.timerd\n"
                                 "frame 600\n"
                                 "get timer.timerd\n"
                                 "key Escape\n"
                                 "frame\n"
                                 "get pause.GameisPaused\n");
    const std::vector<std::string> lines = [&] {
        std::vector<std::string> out;
        std::string::size_type at = 0, nl;
        // Only text ended by a newline becomes a line: "ok\ntrue\n" gives two entries and no empty
        // third one.
        while ((nl = r.out.find('\n', at)) != std::string::npos) {
            out.push_back(r.out.substr(at, nl - at));
            at = nl + 1;
        }
        return out;
    }();
    // An assertion rather than an expectation, because the checks below index into the list.
    ASSERT_EQ(lines.size(), 15u) << r.out;
    EXPECT_EQ(lines[7], "true");
    EXPECT_EQ(lines[8], "active");
    EXPECT_EQ(lines[9], lines[11]) << "the clock waits while paused";
    EXPECT_EQ(lines[14], "false");
}

TEST_F(RunnerFixture, PrefsFileKeepsKeysAcrossRuns) {
    const std::string store = (dir / "store.db").string();
    // Each run is a process of its own, so the keys can reach the next one only through the file.
    const Result first = run_console(
        {"--prefs", store}, "prefs set level0 int 3\nprefs set \"two words\" string \"ä\"\n");
    EXPECT_EQ(first.out, "ok\nok\n");
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(first.err, "");

    // The option is also accepted with an equals sign. The dump comes before the deletion and so
    // still shows level0; the third run shows that it is gone.
    const Result second = run_console({"--prefs=" + store}, "prefs dump\nprefs del level0\n");
    EXPECT_EQ(second.out, "level0=3\n\"two words\"=\"ä\"\nok\n");
    EXPECT_EQ(second.status, 0);

    const Result third = run_console({"--prefs", store}, "prefs dump\n");
    EXPECT_EQ(third.out, "\"two words\"=\"ä\"\n");

    // Without --prefs the run starts empty and leaves the file alone.
    const Result memory = run_console({}, "prefs dump\nprefs set x int 1\n");
    // The single "ok" belongs to the set: dumping an empty store prints nothing, not even a
    // closing line.
    EXPECT_EQ(memory.out, "ok\n");
    EXPECT_EQ(run_console({"--prefs", store}, "prefs dump\n").out, "\"two words\"=\"ä\"\n");
}

TEST_F(RunnerFixture, AGarbageStoreFileIsReportedAndTheRunGoesOn) {
    const fs::path store = write_file("store.db", std::string(4096, 'x') + "not a store");
    const Result r = run_console({"--prefs", store.string()},
                                 "prefs dump\nprefs set a int 1\nprefs get a\nlog\n");
    EXPECT_NE(r.err.find("error: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(store.string()), std::string::npos) << r.err;
    // The same line is readable through `log`, at the error level.
    ASSERT_EQ(r.out.rfind("ok\na=1\nerror ", 0), 0u) << r.out;
    // The assertion above guarantees more than four characters, so the subtraction cannot wrap
    // round.
    EXPECT_EQ(r.out.substr(r.out.size() - 4), "end\n");
    // A damaged store that could be replaced does not fail the run, unlike the store in the next
    // test that cannot be created.
    EXPECT_EQ(r.status, 0);
    // The run wrote a fresh store in its place.
    EXPECT_EQ(run_console({"--prefs", store.string()}, "prefs dump\n").out, "a=1\n");
}

TEST_F(RunnerFixture, AStoreThatCannotBeCreatedFallsBackToMemory) {
    // A regular file where a folder would have to be.
    const fs::path blocker = write_file("blocker", "file");
    const Result r = run_console({"--prefs", (blocker / "sub" / "store.db").string()},
                                 "prefs set a int 1\nprefs get a\n");
    EXPECT_EQ(r.out, "ok\na=1\n");
    EXPECT_NE(r.err.find("in-memory store"), std::string::npos) << r.err;
    // The commands work in memory, yet the run fails, so a script can tell that nothing was kept.
    EXPECT_EQ(r.status, 1);
}

TEST_F(RunnerFixture, AStoreLockedAtQuitIsReportedInOneLineAndFailsTheRun) {
    const std::string store = (dir / "store.db").string();
    // Creates the file with a=1 before the lock is taken, so the locked run has something to read.
    ASSERT_EQ(run_console({"--prefs", store}, "prefs set a int 1\n").status, 0);
    // Another program holds the file's write lock for the whole run.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(store.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    const Result r = run_console({"--prefs", store}, "prefs get a\nprefs set xp0 int 5\n");
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The set still answers ok; the loss shows only on the error stream and in the exit status.
    EXPECT_EQ(r.out, "a=1\nok\n");
    EXPECT_EQ(r.status, 1);
    std::size_t lost_lines = 0, at = 0;
    while ((at = r.err.find("progress not saved", at)) != std::string::npos) {
        ++lost_lines;
        // Cuts from the match to the end of its line, so both details must stand in the same line
        // as the message.
        const std::string line = r.err.substr(at, r.err.find('\n', at) - at);
        EXPECT_NE(line.find("another program is using it"), std::string::npos) << line;
        // Only xp0 is counted, since a was read but not changed.
        EXPECT_NE(line.find("1 changed key (xp0)"), std::string::npos) << line;
        // Steps past the start of this match; otherwise the search would find it again for ever.
        ++at;
    }
    EXPECT_EQ(lost_lines, 1u) << r.err;
}

TEST_F(RunnerFixture, AStoreInUseByAGameOpensOnlyWithSharedStore) {
    const std::string store = (dir / "store.db").string();
    // The test process itself plays the running game and holds the lock until the test ends,
    // through both console runs.
    engine::StoreLock game(store);
    ASSERT_EQ(game.state(), engine::StoreLock::State::Held);
    const Result refused = run_console({"--prefs", store}, "prefs set a int 2\n");
    EXPECT_EQ(refused.status, 1);
    // The run is refused before any command is carried out, so even the set gets no answer.
    EXPECT_EQ(refused.out, "");
    EXPECT_NE(refused.err.find("in use by a running game"), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("--shared-store"), std::string::npos) << refused.err;
    const Result shared =
        run_console({"--prefs", store, "--shared-store"}, "prefs set a int 2\nprefs get a\n");
    EXPECT_EQ(shared.status, 0) << shared.err;
    EXPECT_EQ(shared.out, "ok\na=2\n");
}

TEST_F(RunnerFixture, CommandLineProblems) {
    const Result help = run_console({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: starsums-console", 0), 0u) << help.out;

    const Result unknown = run_console({"--fast"});
    // Problems with the command line give 2, which keeps them apart from the 1 of a run that
    // started and met an error.
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("unknown option --fast"), std::string::npos) << unknown.err;

    const Result missing = run_console({(dir / "nope.txt").string()});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("cannot read the script"), std::string::npos) << missing.err;

    // An option without its value and a second script are both refused.
    EXPECT_EQ(run_console({"--prefs"}).status, 2);
    EXPECT_EQ(run_console({"a.txt", "b.txt"}).status, 2);

    const Result clean = run_console({}, "scene\n");
    EXPECT_EQ(clean.status, 0);
    EXPECT_EQ(clean.out, "-1\n");
}

TEST_F(RunnerFixture, LogEchoIsOffUnlessVerbose) {
    // Every scene, a few frames each, then the log: whatever the game wrote.
    std::string script;
    // Each scene adds two commands with one answer each, so six scenes give the 12 lines skipped
    // below.
    for (int i = 0; i <= 5; ++i) script += "load " + std::to_string(i) + "\nframe 3\n";
    script += "log\n";
    const Result quiet = run_console({}, script);
    EXPECT_EQ(quiet.err, "");
    const Result verbose = run_console({"--verbose"}, script);
    // The echo goes to the error stream alone, and the answers stay the same.
    EXPECT_EQ(verbose.out, quiet.out);
    // Each line `log` answered was echoed as it was written.
    std::size_t at = 0;
    const std::string& out = verbose.out;
    // Moves at to the start of the thirteenth line, the first one answered by log.
    for (std::size_t i = 0; i < 12; ++i) at = out.find('\n', at) + 1;
    while (at < out.size()) {
        const std::size_t end = out.find('\n', at);
        std::string line = out.substr(at, end - at);
        at = end + 1;
        if (line == "end") break;
        // The two outputs mark errors differently: "error x" in the log's answer is "error: x" in
        // the echo, so the six characters of "error " are replaced before the search.
        if (line.rfind("error ", 0) == 0) line = "error: " + line.substr(6);
        EXPECT_NE(verbose.err.find(line), std::string::npos) << line;
    }
}

}  // namespace

namespace {

// The answers of a run are kept in the store file with the keys; a later run reads the
// grown-ups' screen's figures back through the console. Three wrong answers after 0.5 s, 1 s
// and at once: a median of 0.5 s and 1.5 s (0.025 minutes) of answering today.
TEST_F(RunnerFixture, TheGrownUpsFiguresOfARunInAnEarlierSessionAreReadable) {
    const std::string store = (dir / "store.db").string();
    // Both runs set the same moment, so the second counts the first one's answers as today's.
    const std::string clock = "clock 2026-12-23T08:00:00.0000000+01:00\n";
    // Time passes only through frames: two of 0.25 s before the first answer, four before the
    // second, and none between the second and the third.
    const Result play = run_console({"--prefs", store},
                                    clock +
                                        "prefs set modus int 1\nprefs set splevel int 3\n"
                                        "prefs set levellos int 3\nprefs set s1 int 2\n"
                                        "prefs set s2 int 9\nload 1\nframe 13 0.25\nframe 2 0.25\n"
                                        "set mmultip.h 4\ncall mmultip.eins\nframe 4 0.25\n"
                                        "call mmultip.zwei\ncall mmultip.drei\nframe\n");
    EXPECT_EQ(play.status, 0) << play.out << play.err;
    const Result look =
        run_console({"--prefs", store}, clock +
                                            "load 12\nget eltern.leer\nget eltern.antworten\n"
                                            "get eltern.antworten7_1\nget eltern.quote7_1\n"
                                            "get eltern.quote7_2\nget eltern.median_1\n"
                                            "get eltern.minuten7\nget eltern.offen1_0\n");
    // The first two lines answer clock and load; the other eight follow the order of the gets.
    EXPECT_EQ(look.out, "ok\nok\nfalse\n3\n3\n0\n-1\n0.5\n0.025\n3\n") << look.err;
}

}  // namespace
