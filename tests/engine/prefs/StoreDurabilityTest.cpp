// The file store against the world: another program's locks, two copies at once, read-only
// files, folders and file systems, a full disk. The lock holders and the copies are separate
// processes (this test program started again with a task in its environment), as they
// would be on a family's computer.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/history/AnswerHistory.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/StoreLock.h"

namespace {

using engine::Log;
using engine::PreferenceStore;
using Problem = PreferenceStore::Problem;
using Clock = std::chrono::steady_clock;

// kHoldLock and kOpenCopy each pick a helper task, and the value of the variable is the path of
// the store to work on.
constexpr const char* kHoldLock = "STARSUMS_TEST_HOLD_LOCK";
// Length of a timed hold in milliseconds. Missing, zero or negative means that hold_lock keeps the
// lock until its standard input closes.
constexpr const char* kHoldMs = "STARSUMS_TEST_HOLD_MS";
constexpr const char* kOpenCopy = "STARSUMS_TEST_OPEN_COPY";

// ---- helper processes --------------------------------------------------------------------

// Holds "BEGIN EXCLUSIVE" on the file, says "L" on standard output, then keeps the lock for
// the given time, or until standard input closes.
[[noreturn]] void hold_lock(const char* path) {
    // Plain SQLite calls instead of a PreferenceStore, so the store under test meets the lock of a
    // foreign program. Each failure has its own exit status: 3 for the open, 4 for the lock, 5 for
    // the answer.
    sqlite3* db = nullptr;
    if (sqlite3_open(path, &db) != SQLITE_OK) _exit(3);
    sqlite3_busy_timeout(db, 5000);
    // EXCLUSIVE takes the lock at this statement. A plain BEGIN would put it off until the first
    // read or write, and nothing would be locked yet when "L" goes out.
    if (sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) _exit(4);
    // Sent after the lock is held, so a parent that returns from wait_for('L') can rely on the
    // file being locked.
    if (write(STDOUT_FILENO, "L", 1) != 1) _exit(5);
    const char* ms = std::getenv(kHoldMs);
    if (ms != nullptr && std::atoi(ms) > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(ms)));
    } else {
        char c;
        // Bytes that arrive are dropped. read gives 0 once Helper::finish closes the other end of
        // the pipe, and that is the signal to let go.
        while (read(STDIN_FILENO, &c, 1) > 0) {
        }
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    // _exit ends the process without static destructors or exit handlers, which suits a task that
    // runs before main has begun.
    _exit(0);
}

// One copy of the game starting on the file: waits for "g" on standard input, opens the store,
// writes a key of its own and commits; answers "ok" or what went wrong.
[[noreturn]] void open_copy(const char* path) {
    char c = 0;
    // Blocks until the parent says go, so the time each process needs to start does not spread the
    // two opens apart.
    if (read(STDIN_FILENO, &c, 1) != 1) _exit(3);
    Log log;
    log.set_echo(false);
    std::string answer = "ok";
    auto store = PreferenceStore::open_file(path, log);
    if (!store) {
        answer = "no store";
    } else if (store->problem() != Problem::None) {
        answer = "problem: " + store->problem_text();
    } else {
        // The process id makes the key differ between two copies running together, so the test can
        // count the keys and see whether one copy's write was lost.
        store->set_int("copy" + std::to_string(getpid()), 1);
        if (!store->commit()) answer = "commit failed: " + store->problem_text();
    }
    // Log lines are added to the answer, so an answer of exactly "ok" also shows that nothing was
    // logged while opening and saving.
    for (const Log::Line& line : log.lines()) answer += " | " + line.text;
    if (write(STDOUT_FILENO, answer.data(), answer.size()) < 0) _exit(4);
    _exit(0);
}

// The helper tasks run before the tests when this program is started with one.
const bool helper_ran = [] {
    if (const char* path = std::getenv(kHoldLock)) hold_lock(path);
    if (const char* path = std::getenv(kOpenCopy)) open_copy(path);
    return false;
}();

// This program again, with a task in its environment and pipes to its input and output.
class Helper {
  public:
    // If a pipe cannot be made, m_pid stays -1 and finish() returns at once with an empty answer.
    Helper(const char* task, const std::string& path, int hold_ms = 0) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        m_pid = fork();
        if (m_pid == 0) {
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            // The child gives up the parent's ends. If it kept in[1], its own standard input would
            // never reach its end, and an untimed hold_lock would wait forever.
            close(in[1]);
            close(out[0]);
            // Set after the fork, so the variables exist in the child alone and the test process
            // keeps its environment.
            setenv(task, path.c_str(), 1);
            setenv(kHoldMs, std::to_string(hold_ms).c_str(), 1);
            // /proc/self/exe is the running program itself, so the same binary starts again and
            // helper_ran finds the task. The next line is reached only if execl fails.
            execl("/proc/self/exe", "helper", static_cast<char*>(nullptr));
            _exit(127);
        }
        // The parent drops the child's ends. With out[1] still open here, the read loop in
        // finish() would never see the end of the output.
        close(in[0]);
        close(out[1]);
        m_in = in[1];
        m_out = out[0];
    }
    // A failed ASSERT leaves the test early; the destructor then still releases the helper's lock
    // and collects the process. After an explicit finish() it does nothing more, because m_pid is
    // -1.
    ~Helper() { finish(); }

    // Waits for the first byte of the answer.
    bool wait_for(char expected) {
        // Blocks until the helper writes. If it exits first, read returns 0 and the result is
        // false, so a helper that could not take its lock fails the test instead of hanging it.
        char c = 0;
        return read(m_out, &c, 1) == 1 && c == expected;
    }
    void say(char c) {
        if (write(m_in, &c, 1) != 1) ADD_FAILURE() << "helper gone";
    }
    // Closes its input and collects the rest of its output and its exit.
    std::string finish() {
        if (m_pid <= 0) return m_rest;
        // Must come before the reading below: an untimed holder exits only when its input closes,
        // and the read loop ends only when the helper has closed its output.
        if (m_in >= 0) close(m_in);
        m_in = -1;
        char buf[4096];
        ssize_t n;
        while ((n = read(m_out, buf, sizeof buf)) > 0) m_rest.append(buf, static_cast<size_t>(n));
        close(m_out);
        int status = 0;
        // Collected after the output is drained, so a helper with much to say cannot block on a
        // full pipe. Once this returns the process has ended, and its lock on the file with it.
        waitpid(m_pid, &status, 0);
        m_pid = -1;
        return m_rest;
    }

  private:
    pid_t m_pid = -1;
    int m_in = -1;
    int m_out = -1;
    // What finish() read: the output after any byte that wait_for already took. Kept so that a
    // second finish() returns the same text.
    std::string m_rest;
};

// ---- fixture -----------------------------------------------------------------------------

class StoreDurability : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so this has to be a writable array and not a pointer
        // to a literal.
        char pattern[] = "/tmp/starsums-durable-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        // Reachable for the unprivileged user of the permission cases.
        chmod(m_dir.c_str(), 0755);
        m_log.set_echo(false);
    }
    void TearDown() override {
        // With an error_code, remove_all reports trouble through it instead of throwing out of the
        // teardown.
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }

    std::string path(const std::string& name = "prefs.sqlite") const { return m_dir + "/" + name; }

    // A closed store with a few keys.
    void make_store(const std::string& file) {
        // A log of its own, so that lines from the preparation do not show up in errors(), which
        // reads m_log.
        Log log;
        log.set_echo(false);
        auto store = PreferenceStore::open_file(file, log);
        ASSERT_NE(store, nullptr);
        store->set_int("einfachadd", 4);
        store->set_string("name", "Mia");
        ASSERT_TRUE(store->commit());
    }

    std::vector<std::string> errors() const {
        std::vector<std::string> out;
        for (const Log::Line& line : m_log.lines()) {
            if (line.level == Log::Level::Error) out.push_back(line.text);
        }
        return out;
    }

    std::string m_dir;
    Log m_log;
};

// Measured with the steady clock, so a change of the system time during a wait cannot upset the
// bounds the tests check.
double seconds_since(Clock::time_point t0) {
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

// ---- locks -------------------------------------------------------------------------------

TEST_F(StoreDurability, LockedAtStartTheKeysAreReadAndTheChangesLandOnceItIsFree) {
    make_store(path());
    Helper holder(kHoldLock, path());
    ASSERT_TRUE(holder.wait_for('L'));

    // The holder keeps its exclusive transaction through the whole open, so the store has to come
    // up and find its keys while the lock is in place.
    auto store = PreferenceStore::open_file(path(), m_log, 300);
    ASSERT_NE(store, nullptr) << "a locked store must not fall back to memory";
    EXPECT_TRUE(store->persistent());
    EXPECT_EQ(store->get_int("einfachadd"), 4);
    EXPECT_EQ(store->problem(), Problem::Locked);
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("another program is using it"), std::string::npos) << errors()[0];
    EXPECT_NE(errors()[0].find("database is locked"), std::string::npos) << errors()[0];
    // "not an error" is SQLite's text for its success code. Finding it would mean the message was
    // built from a result other than the failed one.
    EXPECT_EQ(errors()[0].find("not an error"), std::string::npos) << errors()[0];

    store->set_int("xp0", 250);
    // A failed commit must keep the change pending: xp0 is not set again below, and the later
    // commit still has to write it.
    EXPECT_FALSE(store->commit());
    EXPECT_TRUE(store->dirty());
    // finish() waits for the holder to exit, so the lock is certainly gone before the next commit.
    holder.finish();
    ASSERT_TRUE(store->commit());
    EXPECT_EQ(store->problem(), Problem::None);
    // Closed and opened again, so that 250 is read from the file and not from what the first store
    // held in memory.
    store.reset();
    store = PreferenceStore::open_file(path(), m_log);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->get_int("xp0"), 250);
}

TEST_F(StoreDurability, ALockHeldForAMomentMidRunIsWaitedFor) {
    auto store = PreferenceStore::open_file(path(), m_log);
    ASSERT_NE(store, nullptr);
    store->set_int("before", 1);
    ASSERT_TRUE(store->commit());
    // Another program writes for most of a second, as a backup tool might.
    Helper holder(kHoldLock, path(), 800);
    ASSERT_TRUE(holder.wait_for('L'));
    store->set_int("during", 2);
    const auto t0 = Clock::now();
    EXPECT_TRUE(store->commit());
    // Shows that the commit did wait. The bound is well below the 0.8 seconds of the hold because
    // the hold starts before t0: if 0.1 seconds pass in between, about 0.7 remain to be waited.
    EXPECT_GT(seconds_since(t0), 0.3);
    EXPECT_EQ(store->problem(), Problem::None);
    EXPECT_TRUE(errors().empty());
}

TEST_F(StoreDurability, LockedAtQuitItTriesForABoundedTimeThenSaysWhatWasLost) {
    auto store = PreferenceStore::open_file(path(), m_log, 200);
    ASSERT_NE(store, nullptr);
    {
        // The inner block ends this holder, through its destructor, before the second one asks for
        // the lock.
        Helper holder(kHoldLock, path());
        ASSERT_TRUE(holder.wait_for('L'));
        store->set_int("einfachadd", 5);
        store->set_int("xp0", 900);
        const auto t0 = Clock::now();
        const std::string lost = store->commit_at_quit(0.6);
        const double waited = seconds_since(t0);
        // The lower bound shows that the whole 0.6 seconds were used before giving up; the upper
        // one leaves room for a last attempt and a slow machine, yet still catches a quit that
        // hangs.
        EXPECT_GE(waited, 0.6);
        EXPECT_LT(waited, 2.5);
        // The account of the loss has to fit on one line.
        EXPECT_EQ(lost.find('\n'), std::string::npos);
        for (const char* part : {"progress not saved", "another program is using it",
                                 "2 changed keys (einfachadd, xp0)"}) {
            EXPECT_NE(lost.find(part), std::string::npos) << lost;
        }
        // Giving up at quit drops the pending changes, so neither 5 nor 900 may turn up in a later
        // save.
        EXPECT_FALSE(store->dirty());
    }
    // A lock that ends within the wait costs nothing.
    Helper holder(kHoldLock, path(), 400);
    ASSERT_TRUE(holder.wait_for('L'));
    store->set_int("xp0", 901);
    // The hold of 400 ms ends well within the 5 seconds allowed. An empty answer means that
    // nothing was lost.
    EXPECT_EQ(store->commit_at_quit(5.0), "");
    store.reset();
    store = PreferenceStore::open_file(path(), m_log);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->get_int("xp0"), 901);
    // The 5 was dropped at the first quit and never set again, so the file has no such key and the
    // read gives 0. xp0 is there because 901 was set afterwards.
    EXPECT_EQ(store->get_int("einfachadd"), 0);
}

// Starts two copies that open the file at the same moment; both must get it.
void start_two_copies(const std::string& file, int round) {
    // Both processes are started before either gets its "g", and both block on reading it, so the
    // two opens fall as close together as possible.
    Helper a(kOpenCopy, file), b(kOpenCopy, file);
    a.say('g');
    b.say('g');
    EXPECT_EQ(a.finish(), "ok") << "round " << round;
    EXPECT_EQ(b.finish(), "ok") << "round " << round;
}

TEST_F(StoreDurability, TwoCopiesStartingTogetherBothGetTheFileNewOrExisting) {
    for (int round = 0; round < 20; ++round) {
        const std::string file = path("new" + std::to_string(round) + ".sqlite");
        // Even rounds leave the file to be created by the racing copies; odd rounds let them meet
        // an existing store. Rounds 0 to 19 give ten of each.
        if (round % 2 == 1) make_store(file);
        start_two_copies(file, round);
        Log log;
        log.set_echo(false);
        auto store = PreferenceStore::open_file(file, log);
        ASSERT_NE(store, nullptr);
        int copies = 0;
        // rfind from position 0 tests for the prefix, and the true or false is added as 1 or 0. A
        // copy whose write was overwritten would leave the count at 1.
        for (const std::string& key : store->keys()) copies += key.rfind("copy", 0) == 0;
        EXPECT_EQ(copies, 2) << "round " << round;
        if (round % 2 == 1) {
            EXPECT_EQ(store->get_int("einfachadd"), 4);
        }
    }
}

TEST_F(StoreDurability, OneLockPerStoreUntilItsHolderEnds) {
    const std::string file = path();
    {
        engine::StoreLock first(file);
        ASSERT_EQ(first.state(), engine::StoreLock::State::Held);
        // Refused although the same process holds the first one. A lock that counts per process,
        // as fcntl record locks do, would let this through.
        engine::StoreLock second(file);
        EXPECT_EQ(second.state(), engine::StoreLock::State::InUse);
        engine::StoreLock other(path("other.sqlite"));
        EXPECT_EQ(other.state(), engine::StoreLock::State::Held);
    }
    // The block above has released its locks. The temporary here lives until the end of the
    // statement, so it does not stand in the way of the child below.
    EXPECT_EQ(engine::StoreLock(file).state(), engine::StoreLock::State::Held);

    // A copy that is killed leaves no stale lock behind.
    int ready[2];
    // Over this pipe the child reports whether it got the lock, so the parent does not test before
    // the child has tried.
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    if (child == 0) {
        engine::StoreLock held(file);
        char c = held.state() == engine::StoreLock::State::Held ? 'H' : 'x';
        if (write(ready[1], &c, 1) != 1) _exit(1);
        // The child never leaves this loop, so the destructor of held does not run. What frees the
        // lock is the end of the process alone, which is the case under test.
        for (;;) pause();
    }
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    EXPECT_EQ(c, 'H');
    EXPECT_EQ(engine::StoreLock(file).state(), engine::StoreLock::State::InUse);
    kill(child, SIGKILL);
    // kill returns before the child is gone. Waiting for it makes sure its files are closed before
    // the lock is tried again.
    waitpid(child, nullptr, 0);
    EXPECT_EQ(engine::StoreLock(file).state(), engine::StoreLock::State::Held);
    close(ready[0]);
    close(ready[1]);
}

TEST_F(StoreDurability, EveryNameOfAStoreSharesItsLockAndNoLinkIsWrittenThrough) {
    make_store(path());
    ASSERT_EQ(symlink(path().c_str(), path("alias.sqlite").c_str()), 0);
    // The symbolic link resolves to the path of the store, but a hard link is a second name with a
    // path of its own. Comparing resolved paths would miss it, so both kinds are tried.
    ASSERT_EQ(link(path().c_str(), path("hard.sqlite").c_str()), 0);
    {
        engine::StoreLock first(path());
        ASSERT_EQ(first.state(), engine::StoreLock::State::Held);
        EXPECT_EQ(engine::StoreLock(path("alias.sqlite")).state(), engine::StoreLock::State::InUse);
        EXPECT_EQ(engine::StoreLock(path("hard.sqlite")).state(), engine::StoreLock::State::InUse);
    }
    // A store link that leads nowhere: no lock, no store, nothing made at its target.
    const std::string target = path("target.sqlite");
    ASSERT_EQ(symlink(target.c_str(), path("dangling.sqlite").c_str()), 0);
    EXPECT_NE(engine::StoreLock(path("dangling.sqlite")).state(), engine::StoreLock::State::Held);
    EXPECT_EQ(PreferenceStore::open_file(path("dangling.sqlite"), m_log), nullptr);
    // An ordinary create follows a dangling link and makes the file it points to, which must not
    // happen here.
    EXPECT_FALSE(std::filesystem::exists(target));
    ASSERT_FALSE(errors().empty());
    EXPECT_NE(errors().back().find("does not exist"), std::string::npos) << errors().back();
    // A link to a store the family made is followed, to the same file.
    auto store = PreferenceStore::open_file(path("alias.sqlite"), m_log);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->get_int("einfachadd"), 4);

    // The log never appends through a link planted at its name.
    const std::string dummy = path("dummy");
    // The unnamed stream is closed at the end of this statement, so the text is in the file before
    // the log tries the link.
    std::ofstream(dummy) << "keep\n";
    ASSERT_EQ(symlink(dummy.c_str(), path("starsums.log").c_str()), 0);
    Log log;
    log.set_echo(false);
    // After the refusal the log stays usable: the line written next must not reach the dummy,
    // whose text is compared below.
    EXPECT_FALSE(log.open_file(path("starsums.log")));
    log.info("a line");
    std::ifstream in(dummy);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "keep\n");
}

// ---- read-only places and a full disk ------------------------------------------------------

// Runs body in a child process and returns what it reported; "" means every check passed.
// The child may drop to an unprivileged user or mount a file system of its own; it reports
// "skip: why" when it cannot.
std::string in_child(const std::function<std::string()>& body) {
    int out[2];
    if (pipe(out) != 0) return "no pipe";
    pid_t child = fork();
    if (child == 0) {
        close(out[0]);
        // body runs in a forked copy of the test. A gtest failure recorded there would stay in the
        // child's memory, so results have to come back as text through the pipe.
        std::string report = body();
        if (write(out[1], report.data(), report.size()) < 0) _exit(2);
        // Ends the child here. Returning would carry on with the parent's test in a second
        // process, and its TearDown would delete the folder both are using.
        _exit(0);
    }
    // Without this the parent would hold a write end itself, and the read loop below would never
    // end.
    close(out[1]);
    std::string report;
    char buf[4096];
    ssize_t n;
    while ((n = read(out[0], buf, sizeof buf)) > 0) report.append(buf, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A child that crashes may have reported nothing, which would read as success. Adding its
    // status keeps the report from being empty.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        report += " (child ended with status " + std::to_string(status) + ")";
    }
    return report;
}

// Appends a failure to report unless ok.
void check(std::string& report, bool ok, const std::string& what) {
    // Collects instead of stopping, so one run can show several failures, as in "[progress read]
    // [changes wait] ".
    if (!ok) report += "[" + what + "] ";
}

bool become_unprivileged() {
    // The group goes first, because a process that has given up root may no longer change it.
    // Real, effective and saved ids are all set, so there is no way back. Root passes over file
    // permissions, so without this step the read-only modes would have no effect.
    return setresgid(65534, 65534, 65534) == 0 && setresuid(65534, 65534, 65534) == 0;
}

// A child's own tmpfs at dir, seen by nobody else and gone when the child ends.
std::string mount_own_tmpfs(const std::string& dir, const char* options) {
    // A mount namespace of the child's own, so what it mounts disappears with it. This needs
    // privileges, and without them the case is skipped.
    if (unshare(CLONE_NEWNS) != 0)
        return std::string("skip: no mount namespace: ") + std::strerror(errno);
    // A new namespace can still share mount events with the one it was copied from. Making
    // everything private, recursively, keeps the tmpfs from appearing outside.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return std::string("skip: cannot make mounts private: ") + std::strerror(errno);
    }
    if (mount("tmpfs", dir.c_str(), "tmpfs", 0, options) != 0) {
        return std::string("skip: cannot mount a tmpfs: ") + std::strerror(errno);
    }
    return std::string();
}

// The checks every read-only case shares: the keys are there, the cause is named, changes
// wait, and they land once the place can be written again (make_writable).
std::string read_only_checks(const std::string& file, const std::string& cause,
                             const std::function<bool()>& make_writable) {
    std::string report;
    Log log;
    log.set_echo(false);
    auto store = PreferenceStore::open_file(file, log);
    if (!store) return "no store: " + (log.lines().empty() ? "" : log.lines().back().text);
    // The values make_store writes. A caller that fills its file in another way has to use the
    // same two.
    check(report, store->get_int("einfachadd") == 4 && store->get_string("name") == "Mia",
          "progress read");
    check(report, store->problem() == Problem::ReadOnly, "problem is read-only");
    check(report, store->problem_text().find(cause) != std::string::npos,
          "cause named: " + store->problem_text());
    check(report, log.lines().size() == 1, "one line at open");
    store->set_int("xp0", 77);
    check(report, !store->commit() && store->dirty(), "changes wait");
    // Returns with whatever was collected so far, so a case that cannot be made writable still
    // shows its earlier failures.
    if (!make_writable()) return report + "[could not make it writable again]";
    check(report, store->commit(), "changes land: " + store->problem_text());
    check(report, store->problem() == Problem::None, "no problem after");
    // The old store is closed first; the value then has to come from the file.
    store.reset();
    store = PreferenceStore::open_file(file, log);
    check(report, store && store->get_int("xp0") == 77, "changes kept");
    return report;
}

TEST_F(StoreDurability, AReadOnlyFileIsReadAndWrittenOnceItMayBe) {
    make_store(path());
    // The unprivileged user gets the folder, where SQLite puts its side files, so the mode of the
    // file is the one thing in the way.
    ASSERT_EQ(chown(m_dir.c_str(), 65534, 65534), 0);
    ASSERT_EQ(chmod(path().c_str(), 0444), 0);
    const std::string file = path();
    // The file's owner (this process) gives the permission back while the game runs.
    int ask[2], done[2];
    ASSERT_EQ(pipe(ask), 0);
    ASSERT_EQ(pipe(done), 0);
    // The child has given up its rights and does not own the file, so a thread in the parent
    // changes the mode. The child writes "w" to ask, the thread runs chmod and writes "d" to done,
    // and the child goes on only after reading it.
    std::thread owner([&] {
        char c = 0;
        if (read(ask[0], &c, 1) != 1) return;
        chmod(file.c_str(), 0666);
        if (write(done[1], "d", 1) != 1) return;
    });
    const std::string report = in_child([&] {
        if (!become_unprivileged()) return std::string("skip: cannot drop privileges");
        return read_only_checks(file, "the file is read-only", [&] {
            char c = 0;
            return write(ask[1], "w", 1) == 1 && read(done[0], &c, 1) == 1;
        });
    });
    // A child that was skipped never asked, and the thread is still reading. The child has ended,
    // so closing this last write end gives the thread its end of input, and join can return.
    close(ask[1]);
    owner.join();
    for (int fd : {ask[0], done[0], done[1]}) close(fd);
    // Comes after the join and the closes because GTEST_SKIP returns from the test.
    if (report.rfind("skip:", 0) == 0) GTEST_SKIP() << report;
    EXPECT_EQ(report, "");
}

// A store from before answers kept their pace, read-only while the game plays: its answers
// are shown, the new ones wait with their pace, and once the file may be written the table
// gains its pace column in the same save that writes them, every old row kept.
TEST_F(StoreDurability, AnOldReadOnlyHistoryIsPlayedAndGainsItsPaceColumnOnceWritable) {
    make_store(path());
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path().c_str(), &db), SQLITE_OK);
        // The table as it was without a pace column, with two rows of levels 4 and 5, which the
        // checks after the restart look for in that order.
        const char* old_table =
            "CREATE TABLE history(id INTEGER PRIMARY KEY, ticks INTEGER NOT NULL,"
            " offset_minutes INTEGER NOT NULL, kind INTEGER NOT NULL, mode INTEGER NOT NULL,"
            " operation INTEGER NOT NULL, tier INTEGER NOT NULL, level INTEGER NOT NULL,"
            " drill BLOB NOT NULL, question BLOB NOT NULL, answer BLOB NOT NULL,"
            " correct INTEGER NOT NULL, seconds REAL NOT NULL);"
            "INSERT INTO history(ticks, offset_minutes, kind, mode, operation, tier, level, drill,"
            " question, answer, correct, seconds) VALUES(1, 60, 0, 1, 1, 0, 4, x'', x'71', x'31',"
            " 1, 1.5), (2, 60, 0, 1, 1, 0, 5, x'', x'72', x'32', 0, 2.5);";
        ASSERT_EQ(sqlite3_exec(db, old_table, nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    ASSERT_EQ(chown(m_dir.c_str(), 65534, 65534), 0);
    ASSERT_EQ(chmod(path().c_str(), 0444), 0);
    const std::string file = path();
    int ask[2], done[2];
    ASSERT_EQ(pipe(ask), 0);
    ASSERT_EQ(pipe(done), 0);
    std::thread owner([&] {
        char c = 0;
        if (read(ask[0], &c, 1) != 1) return;
        chmod(file.c_str(), 0666);
        if (write(done[1], "d", 1) != 1) return;
    });
    const std::string report = in_child([&] {
        if (!become_unprivileged()) return std::string("skip: cannot drop privileges");
        std::string r;
        auto e = std::make_unique<engine::Engine>();
        e->log().set_echo(false);
        e->set_prefs(PreferenceStore::open_file(file, e->log()));
        check(r, e->prefs().problem() == Problem::ReadOnly, "read-only");
        check(r, e->history().persistent(), "history on the file");
        engine::Answer a;
        a.question = "7 x 8 = ?";
        a.pace = 10;
        e->history().record(a);
        // The save is attempted from within a frame, so one ordinary step is enough to make it
        // fail on the read-only file.
        e->frame(1.0f / 60);
        check(r, e->store_failing(), "the save waits");
        // Two rows from the file and the one just recorded, though that one is not saved yet.
        check(r, e->history().size() == 3, "old rows shown with the new one");
        char c = 0;
        if (write(ask[1], "w", 1) != 1 || read(done[0], &c, 1) != 1) return r + "[no chmod]";
        // One long step takes the engine past its retry interval, so the test need not wait for it
        // in real time.
        e->frame(engine::Engine::store_retry_seconds + 0.1f);
        check(r, !e->store_failing(), "saved once writable: " + e->prefs().problem_text());
        // The first engine has to be gone before the second is built. Assigning directly would
        // construct the new one while the old still had the file open.
        e.reset();
        e = std::make_unique<engine::Engine>();
        e->log().set_echo(false);
        e->set_prefs(PreferenceStore::open_file(file, e->log()));
        check(r, e->history().size() == 3, "three rows after a restart");
        // entry() is called with indexes 0 to 2 below, so the size is checked first; a wrong size
        // is already in the report.
        if (e->history().size() == 3) {
            check(r, e->history().entry(0).level == 4 && e->history().entry(1).level == 5,
                  "old rows kept in order");
            // A row from before the column existed reads as pace 0, while the new answer at index
            // 2 keeps its 10.
            check(r, e->history().entry(0).pace == 0 && e->history().entry(2).pace == 10,
                  "paces read back");
        }
        return r;
    });
    close(ask[1]);
    owner.join();
    for (int fd : {ask[0], done[0], done[1]}) close(fd);
    if (report.rfind("skip:", 0) == 0) GTEST_SKIP() << report;
    EXPECT_EQ(report, "");
}

TEST_F(StoreDurability, AStoreInAReadOnlyFolderIsRead) {
    const std::string folder = path("folder");
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    const std::string file = folder + "/prefs.sqlite";
    make_store(file);
    // The file itself may be written by everyone, so the folder is the only cause the store can
    // name. SQLite needs to create side files next to the database, and mode 0555 forbids that.
    ASSERT_EQ(chmod(file.c_str(), 0666), 0);
    ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
    const std::string report = in_child([&] {
        if (!become_unprivileged()) return std::string("skip: cannot drop privileges");
        return read_only_checks(file, "the folder is read-only", [] { return false; });
    });
    // Put back before the checks, since a skip or a failure must not leave a folder whose contents
    // TearDown cannot remove.
    chmod(folder.c_str(), 0755);
    if (report.rfind("skip:", 0) == 0) GTEST_SKIP() << report;
    // The folder stays read-only for this user: everything up to the last step must pass.
    EXPECT_EQ(report, "[could not make it writable again]");
}

TEST_F(StoreDurability, AReadOnlyFileSystemIsReadAndWrittenOnceRemountedWritable) {
    const std::string mnt = path("mnt");
    ASSERT_EQ(mkdir(mnt.c_str(), 0755), 0);
    const std::string report = in_child([&] {
        std::string skip = mount_own_tmpfs(mnt, "size=4m");
        if (!skip.empty()) return skip;
        const std::string file = mnt + "/prefs.sqlite";
        {
            // The block closes the store before the remount, which the kernel refuses while a file
            // on the mount is open for writing.
            Log log;
            log.set_echo(false);
            auto store = PreferenceStore::open_file(file, log);
            if (!store) return std::string("cannot make the store");
            store->set_int("einfachadd", 4);
            store->set_string("name", "Mia");
            store->commit();
        }
        if (mount(nullptr, mnt.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
            return std::string("skip: cannot remount read-only: ") + std::strerror(errno);
        }
        // No change of user here: a read-only file system turns away root as well, and the child
        // needs its privileges to remount.
        return read_only_checks(file, "the file system is read-only", [&] {
            return mount(nullptr, mnt.c_str(), nullptr, MS_REMOUNT, nullptr) == 0;
        });
    });
    if (report.rfind("skip:", 0) == 0) GTEST_SKIP() << report;
    EXPECT_EQ(report, "");
}

TEST_F(StoreDurability, AFullDiskKeepsTheChangesUntilSpaceComesBack) {
    const std::string mnt = path("mnt");
    ASSERT_EQ(mkdir(mnt.c_str(), 0755), 0);
    const std::string report = in_child([&] {
        std::string skip = mount_own_tmpfs(mnt, "size=1m");
        if (!skip.empty()) return skip;
        std::string report;
        const std::string file = mnt + "/prefs.sqlite";
        Log log;
        log.set_echo(false);
        auto store = PreferenceStore::open_file(file, log);
        if (!store) return std::string("cannot make the store");
        store->set_int("einfachadd", 4);
        check(report, store->commit(), "first commit");
        // Something else fills the disk.
        const std::string filler = mnt + "/filler";
        {
            // Flushing after every block brings the full disk to light at once: the stream fails
            // and the loop ends. With 1 MiB in blocks of 4096 bytes that is after at most 256 of
            // them. The closing brace closes the file, so removing it later really frees the
            // space.
            std::ofstream out(filler, std::ios::binary);
            const std::string block(4096, 'f');
            while (out.write(block.data(), static_cast<std::streamsize>(block.size()))) {
                out.flush();
            }
        }
        // About 49 pages of 4096 bytes, far more than the scraps the filler can leave, so the
        // commit cannot succeed by luck.
        store->set_string("big", std::string(200000, 'b'));
        store->set_int("xp0", 77);
        check(report, !store->commit(), "commit fails on a full disk");
        check(report, store->problem() == Problem::DiskFull, "problem is a full disk");
        check(report, store->problem_text().find("the disk is full") != std::string::npos,
              "cause named: " + store->problem_text());
        // The value is still pending, so it has to be served although it never reached the disk.
        check(report, store->get_int("xp0") == 77, "still readable");
        std::filesystem::remove(filler);
        check(report, store->commit(),
              "changes land once there is space: " + store->problem_text());
        store.reset();
        store = PreferenceStore::open_file(file, log);
        check(report,
              store && store->get_int("xp0") == 77 && store->get_string("big").size() == 200000,
              "changes kept");
        return report;
    });
    if (report.rfind("skip:", 0) == 0) GTEST_SKIP() << report;
    EXPECT_EQ(report, "");
}

TEST_F(StoreDurability, AStoreOnADiskThatIsFullAtStartIsReadAndWrittenOnceSpaceComesBack) {
    const std::string mnt = path("mnt");
    ASSERT_EQ(mkdir(mnt.c_str(), 0755), 0);
    const std::string report = in_child([&] {
        std::string skip = mount_own_tmpfs(mnt, "size=1m");
        if (!skip.empty()) return skip;
        std::string report;
        const std::string file = mnt + "/prefs.sqlite";
        make_store(file);
        // The disk fills while the game is not running.
        const std::string filler = mnt + "/filler";
        {
            std::ofstream out(filler, std::ios::binary);
            const std::string block(4096, 'f');
            while (out.write(block.data(), static_cast<std::streamsize>(block.size()))) {
                out.flush();
            }
        }
        Log log;
        log.set_echo(false);
        // Unlike the case before, the disk is already full when the store opens, so the open
        // itself must manage without room to write.
        auto store = PreferenceStore::open_file(file, log);
        check(report, store != nullptr, "a store");
        if (!store) return report;
        // Falling back to a store in memory would pass for a working one, but the progress made in
        // it would be lost at the end.
        check(report, store->persistent(), "the file, not memory");
        check(report, store->get_int("einfachadd") == 4 && store->get_string("name") == "Mia",
              "the progress is read");
        check(report, store->problem() == Problem::DiskFull,
              "problem is a full disk: " + store->problem_text());
        store->set_int("xp0", 77);
        check(report, !store->commit(), "the commit waits");
        check(report, store->dirty(), "the change is pending");
        std::filesystem::remove(filler);
        check(report, store->commit(), "it lands once there is space: " + store->problem_text());
        check(report, store->problem() == Problem::None, "no problem left");
        store.reset();
        store = PreferenceStore::open_file(file, log);
        // 77 was set while the disk was full and 4 was there before, so the late commit has to add
        // to the file without losing what it held.
        check(report, store && store->get_int("xp0") == 77 && store->get_int("einfachadd") == 4,
              "the file holds old and new");
        return report;
    });
    if (report.rfind("skip:", 0) == 0) GTEST_SKIP() << report;
    EXPECT_EQ(report, "");
}

}  // namespace
