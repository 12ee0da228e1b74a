/*
 * Tests a key-value store of typed settings at three levels: held in memory, behind a recording
 * backend, and in a real SQLite file. The fixture gives each test its own temporary folder and a
 * silent log, and the file tests write through one store, close it, and open the same path again
 * so the checks see what reached the disk. Damaged or foreign files are made with raw bytes or raw
 * SQL, then checked through both the store and the log lines it leaves. The crash test forks a
 * child that commits in a loop and reports each commit through a pipe, so the parent can compare
 * the file with what was reported.
 */
#include "engine/prefs/PreferenceStore.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <sstream>

#include "engine/core/Log.h"

namespace {

using engine::Log;
using engine::PreferenceStore;
using namespace std::string_literals;

// A file that can't be opened gives an empty string, because the iterator of a failed stream
// equals the end iterator at once. Callers that must tell a missing file from an empty one ask
// file_exists as well.
std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces whatever the file held. Binary mode and the explicit length let NUL bytes pass through
// unchanged.
void write_file(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Uses lstat, which does not follow links, so a dangling symbolic link counts as existing too.
bool file_exists(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

// Float checks compare patterns because == is the wrong question here: a NaN never equals itself,
// and -0.0 equals 0.0 although their patterns are 0x80000000 and 0.
std::uint32_t bits(float f) {
    return std::bit_cast<std::uint32_t>(f);
}

// Builds a database with raw SQL, for files this game would never write itself.
void make_database(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    // The ASSERT macros return from the enclosing function, which is why this helper returns void.
    // A failure ends only the helper, and the calling test carries on.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    // Copied before sqlite3_free releases the buffer. The result code is asserted last so that the
    // message and the connection are released on failure too.
    std::string text = message != nullptr ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << text;
}

// Fixture for all tests here. GoogleTest builds a new instance for each test, so the folder and
// the log are never shared between two of them.
class PreferenceStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A writable array rather than a pointer to a literal, because mkdtemp replaces the X
        // characters in place with the name it chose.
        char pattern[] = "/tmp/starsums-prefs-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        m_log.set_echo(false);
    }

    void TearDown() override {
        // Tests may take permissions away; give them back so the folder can go.
        chmod(m_dir.c_str(), 0700);
        // Selects the overload of remove_all that reports through an error code, so a failed
        // cleanup does not throw out of the teardown.
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }

    std::string path(const std::string& name = "prefs.sqlite") const { return m_dir + "/" + name; }

    std::unique_ptr<PreferenceStore> open(const std::string& file) {
        return PreferenceStore::open_file(file, m_log);
    }

    // Uses EXPECT because ASSERT can't return from a function with a value. A null store can
    // therefore reach the caller, which has to check it before dereferencing.
    std::unique_ptr<PreferenceStore> reopen(const std::string& file) {
        auto store = open(file);
        EXPECT_NE(store, nullptr);
        return store;
    }

    // Picks the error lines out of the log without emptying it, so calling it twice counts the
    // same line twice. Tests that loop over cases call take_lines first to start each case from
    // nothing.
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

TEST_F(PreferenceStoreTest, ValuesOfEachTypeSurviveReopening) {
    // Differs from the plain quiet NaN 0x7fc00000 in its low bits, so a store that kept only "is
    // NaN" would fail the pattern check.
    const float nan_with_payload = std::bit_cast<float>(std::uint32_t{0x7fc12345});
    // The smallest positive float, pattern 0x00000001. It would turn into zero wherever denormals
    // are flushed.
    const float denormal = std::numeric_limits<float>::denorm_min();
    {
        auto store = open(path());
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(store->persistent());
        store->set_int("min", std::numeric_limits<std::int32_t>::min());
        store->set_int("max", std::numeric_limits<std::int32_t>::max());
        store->set_int("minus one", -1);
        store->set_float("tenth", 0.1f);
        store->set_float("negative zero", -0.0f);
        store->set_float("infinity", std::numeric_limits<float>::infinity());
        store->set_float("nan", nan_with_payload);
        store->set_float("denormal", denormal);
        store->set_float("largest", std::numeric_limits<float>::max());
        store->set_string("name", "Mia");
        // The scope ends right after this, closing the first store, so the values read below can
        // come only from the file.
        ASSERT_TRUE(store->commit());
    }
    auto store = reopen(path());
    ASSERT_NE(store, nullptr);
    // Three integers, six floats and one string.
    EXPECT_EQ(store->size(), 10u);
    EXPECT_EQ(store->get_int("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store->get_int("max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(store->get_int("minus one"), -1);
    EXPECT_EQ(bits(store->get_float("tenth")), bits(0.1f));
    EXPECT_EQ(bits(store->get_float("negative zero")), bits(-0.0f));
    EXPECT_EQ(bits(store->get_float("infinity")), bits(std::numeric_limits<float>::infinity()));
    EXPECT_EQ(bits(store->get_float("nan")), bits(nan_with_payload));
    EXPECT_EQ(bits(store->get_float("denormal")), bits(denormal));
    EXPECT_EQ(bits(store->get_float("largest")), bits(std::numeric_limits<float>::max()));
    EXPECT_EQ(store->get_string("name"), "Mia");
    EXPECT_EQ(store->type("max"), PreferenceStore::Type::Int);
    EXPECT_EQ(store->type("tenth"), PreferenceStore::Type::Float);
    EXPECT_EQ(store->type("name"), PreferenceStore::Type::String);
    EXPECT_TRUE(errors().empty());
}

TEST_F(PreferenceStoreTest, KeysAndStringsAreKeptByteForByte) {
    std::string every_byte;
    // Since 7 is odd, i * 7 takes all 256 byte values within each run of 256, and i / 256 shifts
    // every run by one: index 0 gives 0, index 1 gives 7, index 256 gives 1792 + 1, which is 1 as
    // a byte. The result is one megabyte that contains NULs and does not simply repeat every 256
    // bytes.
    for (int i = 0; i < (1 << 20); ++i) every_byte.push_back(static_cast<char>(i * 7 + i / 256));
    struct Case {
        const char* name;
        std::string key;
        std::string value;
    };
    // The s suffix keeps the bytes after an embedded NUL, where a plain literal would be cut at
    // the first one. The key "a" sits beside "a\0b" so that cutting keys at the NUL would make the
    // two collide.
    const std::vector<Case> cases = {
        {"empty key", "", "under the empty key"},
        {"empty value", "empty", ""},
        {"embedded NUL", "a\0b"s, "x\0y\0"s},
        {"key that is a prefix before the NUL", "a", "just a"},
        {"invalid UTF-8", "\xff\xfe\x80", "\xc3\x28\xed\xa0\x80"},
        {"emoji", "\xf0\x9f\x8c\x9f stars", "\xf0\x9f\x98\x80\xf0\x9f\x8e\x89"},
        {"one megabyte value", "big", every_byte},
        {"one megabyte key", every_byte, "long key"},
    };
    {
        auto store = open(path());
        ASSERT_NE(store, nullptr);
        // All cases share one store, so their keys must differ from each other; a mix-up between
        // two keys shows as a wrong value or a wrong size.
        for (const Case& c : cases) store->set_string(c.key, c.value);
        ASSERT_TRUE(store->commit());
    }
    auto store = reopen(path());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->size(), cases.size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed beside the value check, since an absent key also reads as an empty string and
        // would pass for the "empty value" case.
        EXPECT_TRUE(store->has(c.key));
        EXPECT_EQ(store->get_string(c.key), c.value);
    }
}

TEST_F(PreferenceStoreTest, AbsentKeysAndOtherTypesReadAsZero) {
    // One way of writing "k", with what each of the three getters must then return. A getter whose
    // type does not match the held value gives its zero: the string "12" reads as 0 through
    // get_int and is not parsed.
    struct Case {
        const char* name;
        std::function<void(PreferenceStore&)> write;
        std::int32_t as_int;
        float as_float;
        std::string as_string;
    };
    const std::vector<Case> cases = {
        {"absent", [](PreferenceStore&) {}, 0, 0.0f, ""},
        {"int", [](PreferenceStore& s) { s.set_int("k", 7); }, 7, 0.0f, ""},
        {"float", [](PreferenceStore& s) { s.set_float("k", 2.5f); }, 0, 2.5f, ""},
        {"string", [](PreferenceStore& s) { s.set_string("k", "12"); }, 0, 0.0f, "12"},
        {"removed",
         [](PreferenceStore& s) {
             s.set_int("k", 3);
             s.remove("k");
         },
         0, 0.0f, ""},
        {"retyped",
         [](PreferenceStore& s) {
             s.set_string("k", "x");
             s.set_int("k", 4);
         },
         4, 0.0f, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same reads from memory and from a reopened file: the type is stored with the value.
        std::string file = path(std::string(c.name) + ".sqlite");
        {
            auto store = open(file);
            ASSERT_NE(store, nullptr);
            c.write(*store);
            ASSERT_TRUE(store->commit());
        }
        // Has no file and is never committed, so its reads show the values as they were just
        // written.
        PreferenceStore memory;
        c.write(memory);
        auto reopened = reopen(file);
        ASSERT_NE(reopened, nullptr);
        for (PreferenceStore* store : {&memory, reopened.get()}) {
            EXPECT_EQ(store->get_int("k"), c.as_int);
            // Compares patterns, so an absent float must read as +0.0 and not as -0.0.
            EXPECT_EQ(bits(store->get_float("k")), bits(c.as_float));
            EXPECT_EQ(store->get_string("k"), c.as_string);
        }
    }
}

TEST_F(PreferenceStoreTest, RemoveAndClearLastAfterCommit) {
    {
        auto store = open(path());
        ASSERT_NE(store, nullptr);
        store->set_int("a", 1);
        store->set_int("b", 2);
        store->set_int("c", 3);
        ASSERT_TRUE(store->commit());
        // Removed after an earlier commit, so the key is already in the file and this commit has
        // to delete it there. Removing it before the first commit would test only the pending
        // changes.
        store->remove("b");
        ASSERT_TRUE(store->commit());
    }
    {
        auto store = reopen(path());
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->keys(), (std::vector<std::string>{"a", "c"}));
        // Writes after a clear in the same commit survive it.
        store->clear();
        store->set_float("volume", 0.7f);
        EXPECT_EQ(store->size(), 1u);
        ASSERT_TRUE(store->commit());
    }
    {
        auto store = reopen(path());
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->keys(), (std::vector<std::string>{"volume"}));
        EXPECT_EQ(store->get_float("volume"), 0.7f);
        // A clear with no write after it. The commit must still reach the file although no single
        // key has a new value.
        store->clear();
        ASSERT_TRUE(store->commit());
    }
    auto store = reopen(path());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->size(), 0u);
}

TEST_F(PreferenceStoreTest, KeysComeInByteOrder) {
    // Bytes compare unsigned: "\xff" sorts last, a NUL right after the shorter prefix.
    const std::vector<std::string> sorted = {"",   "\x01", "A",    "a",    "a\0"s, "a\0\0"s,
                                             "ab", "b",    "\x7f", "\x80", "\xff"};
    {
        auto store = open(path());
        ASSERT_NE(store, nullptr);
        // Inserted from last to first, so a store that returned keys in insertion order would
        // fail.
        for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) store->set_int(*it, 1);
        EXPECT_EQ(store->keys(), sorted);
        ASSERT_TRUE(store->commit());
    }
    auto store = reopen(path());
    ASSERT_NE(store, nullptr);
    // Checked again after loading, because the order must hold for keys read from the file as well
    // as for keys just set.
    EXPECT_EQ(store->keys(), sorted);
}

// Records every save, so the change set a commit hands over can be checked.
class RecordingBackend : public PreferenceStore::Backend {
  public:
    // Arguments of one save call. In changes, an entry without a value means that the key is
    // removed; clear_first means that everything held before goes first.
    struct Save {
        bool clear_first;
        std::map<std::string, std::optional<PreferenceStore::Value>, std::less<>> changes;
    };

    // What load returns. Tests fill it before they hand the backend to the store.
    std::map<std::string, PreferenceStore::Value, std::less<>> initial;
    std::vector<Save> saves;
    // Read at the time of each save, so a test can switch failure on and off while the store owns
    // the backend.
    bool fail = false;

    std::map<std::string, PreferenceStore::Value, std::less<>> load() override { return initial; }
    bool save(bool clear_first,
              const std::map<std::string, std::optional<PreferenceStore::Value>, std::less<>>&
                  changes) override {
        // Recorded before the result is decided, so failed attempts count in saves too.
        saves.push_back(Save{clear_first, changes});
        return !fail;
    }
};

using Changes = std::map<std::string, std::optional<PreferenceStore::Value>, std::less<>>;

TEST_F(PreferenceStoreTest, CommitHandsOverOneBatchOfChanges) {
    auto owned = std::make_unique<RecordingBackend>();
    // Taken before the move, after which owned is null. The object itself stays in place under its
    // new owner, so the reference keeps working while the store lives.
    RecordingBackend& backend = *owned;
    backend.initial = {{"old", PreferenceStore::Value{5}}, {"keep", PreferenceStore::Value{1.5f}}};
    PreferenceStore store(std::move(owned));
    EXPECT_EQ(store.get_int("old"), 5);
    EXPECT_FALSE(store.dirty());

    // Several writes to one key end up as its last value; rewriting a held value is no change.
    store.set_int("score", 1);
    store.set_int("score", 2);
    store.set_float("keep", 1.5f);
    store.remove("old");
    // Removing a key that is not held must leave no entry, or the expected change map below would
    // have a third one.
    store.remove("never there");
    EXPECT_TRUE(store.dirty());
    ASSERT_TRUE(store.commit());
    ASSERT_EQ(backend.saves.size(), 1u);
    EXPECT_FALSE(backend.saves[0].clear_first);
    // "score" appears once with 2, not with 1, and "keep" is missing because 1.5 was already its
    // value.
    EXPECT_EQ(backend.saves[0].changes,
              (Changes{{"old", std::nullopt}, {"score", PreferenceStore::Value{2}}}));
    EXPECT_FALSE(store.dirty());

    // Nothing written: no save at all.
    ASSERT_TRUE(store.commit());
    EXPECT_EQ(backend.saves.size(), 1u);

    // -0.0 over 0.0 is a change, though the two compare equal.
    store.set_float("zero", 0.0f);
    // Commits 0.0 first so that it is the held value; otherwise the next write would be dirty
    // merely because the key is new.
    ASSERT_TRUE(store.commit());
    store.set_float("zero", -0.0f);
    EXPECT_TRUE(store.dirty());

    // Also drops the uncommitted -0.0. The save below therefore lists "after" alone, and
    // clear_first accounts for all older keys.
    store.clear();
    store.set_string("after", "x");
    ASSERT_TRUE(store.commit());
    EXPECT_TRUE(backend.saves.back().clear_first);
    EXPECT_EQ(backend.saves.back().changes, (Changes{{"after", PreferenceStore::Value{"x"s}}}));
}

TEST_F(PreferenceStoreTest, FailedCommitKeepsChangesForTheNextOne) {
    auto owned = std::make_unique<RecordingBackend>();
    RecordingBackend& backend = *owned;
    PreferenceStore store(std::move(owned));
    store.set_int("a", 1);
    // Discards the pending write of "a", which must not show up in either save.
    store.clear();
    store.set_int("b", 2);
    backend.fail = true;
    EXPECT_FALSE(store.commit());
    EXPECT_TRUE(store.dirty());
    EXPECT_EQ(store.get_int("b"), 2);

    store.set_int("c", 3);
    backend.fail = false;
    // The second save has to carry everything since the last success: the clear flag and "b" from
    // the failed attempt, merged with the newer "c".
    ASSERT_TRUE(store.commit());
    EXPECT_FALSE(store.dirty());
    ASSERT_EQ(backend.saves.size(), 2u);
    EXPECT_TRUE(backend.saves[1].clear_first);
    EXPECT_EQ(backend.saves[1].changes,
              (Changes{{"b", PreferenceStore::Value{2}}, {"c", PreferenceStore::Value{3}}}));
}

TEST_F(PreferenceStoreTest, CommitBlockedByAnotherWriterIsRetried) {
    auto store = open(path());
    ASSERT_NE(store, nullptr);
    store->set_int("before", 1);
    ASSERT_TRUE(store->commit());

    // A second copy of the game holding the write lock.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path().c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once. A plain BEGIN would take it only at the first write
    // and would not block the store.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store->set_int("during", 2);
    EXPECT_FALSE(store->commit());
    EXPECT_TRUE(store->dirty());
    // Ending the transaction releases the lock, which has to happen before the retry below.
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    ASSERT_TRUE(store->commit());
    // Closes the old store first. Assigning directly would open the new one while the old one
    // still had the file open.
    store.reset();
    store = reopen(path());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->get_int("before"), 1);
    EXPECT_EQ(store->get_int("during"), 2);
}

TEST_F(PreferenceStoreTest, WritesAfterTheLastCommitAreSavedWhenTheStoreCloses) {
    {
        auto store = open(path());
        ASSERT_NE(store, nullptr);
        // No commit follows; only the end of the scope can bring this value to the file.
        store->set_int("late", 9);
    }
    auto store = reopen(path());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->get_int("late"), 9);
}

// Frames of a child process: every frame writes ten keys with its number and commits, then
// reports the number. The parent kills the child at some point and checks the file.
[[noreturn]] void run_frames(const std::string& file, int report_fd) {
    Log log;
    log.set_echo(false);
    auto store = PreferenceStore::open_file(file, log);
    // Uses _exit because this is a forked copy of the test program: a normal exit would run its
    // exit handlers and flush its buffered output a second time. The codes 2, 3 and 4 tell which
    // step failed.
    if (!store) _exit(2);
    // Continues from the number in the file. A fresh store reads 0, so the first frame is 1; after
    // a crash at frame 12 the next child starts at 13.
    for (std::int32_t frame = store->get_int("frame") + 1;; ++frame) {
        for (int k = 0; k < 8; ++k) store->set_int("key" + std::to_string(k), frame);
        store->set_float("half", static_cast<float>(frame) * 0.5f);
        // The length moves between 50 and 349, so the row changes size from frame to frame: frame
        // 1 writes 51 characters, frame 299 writes 349, frame 300 writes 50 again.
        store->set_string("text", std::string(static_cast<std::size_t>(50 + frame % 300), 'x'));
        store->set_int("frame", frame);
        if (!store->commit()) _exit(3);
        // Sent only after the commit has succeeded, so each number the parent receives stands for
        // a finished commit. Four bytes are far below the size up to which pipe writes are atomic,
        // so the parent gets whole numbers.
        if (write(report_fd, &frame, sizeof frame) != sizeof frame) _exit(4);
    }
}

TEST_F(PreferenceStoreTest, KilledProcessLosesNoReportedCommit) {
    std::int32_t reported = 0;
    // All rounds work on the same file, so the counts add up and later children open a store that
    // an earlier kill left behind.
    for (int kill_after : {1, 3, 10, 40, 150, 400}) {
        SCOPED_TRACE("killed after commit " + std::to_string(reported + kill_after));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            run_frames(path(), fds[1]);
        }
        // The parent must drop its copy of the write end. While any copy is open, read never
        // reports the end of the pipe and the loop below would wait forever after the child's
        // death.
        close(fds[1]);
        const std::int32_t start = reported;
        std::int32_t frame = 0;
        bool killed = false;
        // Reads until EOF: the child may report more commits between the kill and its death.
        while (read(fds[0], &frame, sizeof frame) == sizeof frame) {
            reported = frame;
            // Counts from where this round began: with start at 5 and kill_after at 3, the kill
            // goes out once frame 8 is reported.
            if (!killed && frame >= start + kill_after) {
                kill(child, SIGKILL);
                killed = true;
            }
        }
        close(fds[0]);
        int status = 0;
        // Waits until the child is gone before the file is opened here, and reaps it.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // The child loops without end, so any normal exit means that one of its steps failed. The
        // status printed is the raw wait status, not the bare exit code.
        ASSERT_TRUE(WIFSIGNALED(status)) << "child ended early, status " << status;

        // Lives inside the loop so that it closes before the next fork; a SQLite connection must
        // not be carried into a child process.
        auto store = reopen(path());
        ASSERT_NE(store, nullptr);
        const std::int32_t found = store->get_int("frame");
        // The file may be one frame ahead of the reports, when the child was killed between its
        // commit and its write to the pipe. With 8 reported, 8 and 9 are both right, 7 is a lost
        // commit.
        EXPECT_GE(found, reported);
        // All of a frame or nothing of it: a commit is one transaction.
        EXPECT_LE(found, reported + 1);
        for (int k = 0; k < 8; ++k) EXPECT_EQ(store->get_int("key" + std::to_string(k)), found);
        EXPECT_EQ(store->get_float("half"), static_cast<float>(found) * 0.5f);
        EXPECT_EQ(store->get_string("text").size(), static_cast<std::size_t>(50 + found % 300));
        // The next child goes on from the number in the file, which may be one above the last
        // reported one, so counting must start there too.
        reported = found;
    }
    EXPECT_TRUE(errors().empty());
}

// Produces the bytes of a real store that holds a few hundred keys, so it spans many pages.
std::string valid_store_bytes(const std::string& file) {
    {
        Log log;
        log.set_echo(false);
        auto store = PreferenceStore::open_file(file, log);
        if (!store) return {};
        // 300 values of 600 bytes make at least 180000 bytes, above the 100000 that the caller
        // demands before it cuts or damages the copy.
        for (int i = 0; i < 300; ++i)
            store->set_string("key" + std::to_string(i), std::string(600, 'v'));
        store->commit();
    }
    // Read after the scope has closed the store. The file is then removed, so only the bytes are
    // left to the caller.
    std::string bytes = read_file(file);
    std::remove(file.c_str());
    return bytes;
}

TEST_F(PreferenceStoreTest, UnreadableFilesAreMovedAsideAndAFreshStoreStarts) {
    const std::string whole = valid_store_bytes(path("source.sqlite"));
    ASSERT_GT(whole.size(), 100000u);
    std::string garbage;
    // Repeatable bytes that start 7, 138, 18 and so do not look like the text header of a SQLite
    // file.
    for (int i = 0; i < 8192; ++i) garbage.push_back(static_cast<char>((i * 131 + 7) % 251));
    // One starting state of the file. The make function creates it at the given path, and bad
    // tells whether the store must move the file aside or may simply use it; a missing file and an
    // empty one are ordinary fresh starts.
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        bool bad;
    };
    const std::vector<Case> cases = {
        {"missing", [](const std::string&) {}, false},
        {"empty", [](const std::string& f) { write_file(f, ""); }, false},
        {"garbage", [&](const std::string& f) { write_file(f, garbage); }, true},
        {"short text", [](const std::string& f) { write_file(f, "not a database\n"); }, true},
        {"cut in half",
         [&](const std::string& f) { write_file(f, whole.substr(0, whole.size() / 2)); }, true},
        {"header damaged",
         [&](const std::string& f) {
             std::string bytes = whole;
             // The page size is stored in two bytes with the high byte first, at offset 16. With
             // pages of 4096 bytes, 0x1000 becomes 0x7f00, which is 32512.
             bytes[16] = '\x7f';  // page size field: not a power of two
             write_file(f, bytes);
         },
         true},
        {"another program's database",
         [](const std::string& f) { make_database(f, "CREATE TABLE scores(name, points);"); },
         true},
        {"newer schema version",
         [](const std::string& f) {
             // The prefs table has the layout that the store accepts with version 1, so the
             // version number alone makes this file unusable.
             make_database(f,
                           "CREATE TABLE schema(version INTEGER NOT NULL);"
                           "INSERT INTO schema VALUES(2);"
                           "CREATE TABLE prefs(key BLOB NOT NULL PRIMARY KEY, kind INTEGER NOT "
                           "NULL, value NOT NULL) WITHOUT ROWID;");
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = path(std::string(c.name) + ".sqlite");
        const std::string aside = file + ".broken-1";
        c.make(file);
        const bool existed = file_exists(file);
        // Both facts are taken before the store opens the file, because opening moves a bad one
        // away and puts a new one in its place.
        const std::string before = read_file(file);
        m_log.take_lines();

        auto store = open(file);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->size(), 0u);
        std::vector<std::string> lines = errors();
        if (c.bad) {
            ASSERT_EQ(lines.size(), 1u);
            // The closing quote matters: the new name begins with the old path, so without it the
            // moved file's name would satisfy this check as well.
            EXPECT_NE(lines[0].find(file + "\""), std::string::npos) << lines[0];
            EXPECT_NE(lines[0].find(aside), std::string::npos) << lines[0];
            ASSERT_TRUE(file_exists(aside));
            EXPECT_TRUE(existed);
            // Moving aside must keep the content byte for byte, so that nothing the old file held
            // is lost.
            EXPECT_EQ(read_file(aside), before);
        } else {
            EXPECT_TRUE(lines.empty());
            EXPECT_FALSE(file_exists(aside));
        }
        store->set_int("works", 1);
        ASSERT_TRUE(store->commit());
        store.reset();
        store = reopen(file);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->get_int("works"), 1);
        // The count is unchanged after the reopening, so the fresh store was accepted without a
        // second complaint.
        EXPECT_EQ(errors().size(), c.bad ? 1u : 0u);
    }
}

TEST_F(PreferenceStoreTest, AValueThatDoesNotFitItsKindReadsAsAbsentAndStaysInTheFile) {
    // Good keys around rows that no build writes: 1.5 and 2^40 where a 32-bit integer
    // belongs, a float pattern beyond 32 bits, text for an integer, an unknown kind and a key
    // that is a number.
    make_database(path(),
                  "CREATE TABLE schema(version INTEGER NOT NULL);"
                  "INSERT INTO schema VALUES(1);"
                  "CREATE TABLE prefs(key BLOB NOT NULL PRIMARY KEY, kind INTEGER NOT "
                  "NULL, value NOT NULL) WITHOUT ROWID;"
                  "INSERT INTO prefs VALUES(x'6e616d65', 2, x'4d6961');"  // name = "Mia"
                  "INSERT INTO prefs VALUES(x'73746172', 0, 3);"          // star = 3
                  "INSERT INTO prefs VALUES(x'68616c66', 0, 1.5);"
                  "INSERT INTO prefs VALUES(x'6869676820', 0, 1099511627776);"
                  "INSERT INTO prefs VALUES(x'666c', 1, 4294967296);"
                  "INSERT INTO prefs VALUES(x'74657874', 0, 'ten');"
                  "INSERT INTO prefs VALUES(x'6b696e64', 7, 1);"
                  "INSERT INTO prefs VALUES(42, 0, 1);");
    auto store = reopen(path());
    ASSERT_NE(store, nullptr);
    // Single bad rows do not condemn the whole file, unlike damage to its structure or a wrong
    // version.
    EXPECT_FALSE(file_exists(path() + ".broken-1"));
    EXPECT_EQ(store->get_string("name"), "Mia");
    EXPECT_EQ(store->get_int("star"), 3);
    // Eight rows were inserted, but only "name" and "star" fit their kinds.
    EXPECT_EQ(store->size(), 2u);
    // The trailing space in "high " belongs to the key, whose bytes end in 0x20. The row with the
    // number 42 as its key can't be asked for by name.
    for (const char* key : {"half", "high ", "fl", "text", "kind"}) {
        EXPECT_FALSE(store->has(key)) << key;
        EXPECT_EQ(store->get_int(key), 0) << key;
    }
    // One line names them all.
    const std::vector<std::string> lines = errors();
    ASSERT_EQ(lines.size(), 1u);
    // The five keys tried above plus the row whose key is a number.
    EXPECT_NE(lines[0].find("6 keys"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("half"), std::string::npos) << lines[0];

    // They stay as they are until the game writes one of them.
    store->set_int("star", 4);
    store->set_int("half", 2);
    ASSERT_TRUE(store->commit());
    // Closed before the file is examined with raw SQL, so that no connection of the store is still
    // open on it.
    store.reset();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    // The 1.5 under "half" was the only real number in the table, so a count of zero shows that
    // the integer 2 replaced it.
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs WHERE typeof(value) = 'real'", -1,
                                 &stmt, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(stmt, 0), 0);  // 1.5 was written over
    sqlite3_finalize(stmt);
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    // Still all eight: "half" was updated in its own row, and the five other unfit rows were left
    // in place by the commit.
    EXPECT_EQ(sqlite3_column_int(stmt, 0), 8);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    store = reopen(path());
    EXPECT_EQ(store->get_int("half"), 2);
    EXPECT_EQ(store->get_int("star"), 4);
}

TEST_F(PreferenceStoreTest, ASecondBrokenFileDoesNotReplaceTheFirst) {
    write_file(path(), "first garbage, long enough to be more than a header of a database file");
    // Occupies the second name in advance. The first broken file takes -1, and the next one has to
    // pass over both taken names and land on -3.
    write_file(path("prefs.sqlite.broken-2"), "someone else's");
    // The returned store is a temporary that is destroyed at the end of the statement, so the file
    // is closed again before it is overwritten below.
    ASSERT_NE(open(path()), nullptr);
    write_file(path(), "second garbage, also long enough to be more than a database file header");
    ASSERT_NE(open(path()), nullptr);

    EXPECT_EQ(read_file(path("prefs.sqlite.broken-1")).substr(0, 5), "first");
    EXPECT_EQ(read_file(path("prefs.sqlite.broken-2")), "someone else's");
    EXPECT_EQ(read_file(path("prefs.sqlite.broken-3")).substr(0, 6), "second");
    EXPECT_EQ(errors().size(), 2u);
}

TEST_F(PreferenceStoreTest, MissingFoldersAreCreated) {
    // Two folder levels are missing, so creating just the last one would not be enough.
    const std::string file = m_dir + "/deeper/still/prefs.sqlite";
    auto store = open(file);
    ASSERT_NE(store, nullptr);
    store->set_int("x", 1);
    ASSERT_TRUE(store->commit());
    EXPECT_TRUE(file_exists(file));
}

// A write-protected file is read (StoreDurabilityTest); these places have no file to read.
TEST_F(PreferenceStoreTest, NoStoreWhereNothingCanBeWritten) {
    // A regular file used as a parent folder, so no folder can be created below it, whatever the
    // user's rights.
    write_file(path("plain file"), "x");
    struct Case {
        const char* name;
        std::string file;
        std::function<void()> prepare;
        std::string probe;  // must be unwritable for the case to mean anything
    };
    const std::string locked = path("locked");
    const std::vector<Case> cases = {
        {"folder below a plain file", path("plain file") + "/prefs.sqlite", [] {}, ""},
        {"folder without write permission", locked + "/prefs.sqlite",
         [&] {
             mkdir(locked.c_str(), 0700);
             // Mode 0500 still lets the folder be listed and entered; only creating something in
             // it is refused.
             chmod(locked.c_str(), 0500);
         },
         locked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        // Permissions do not bind the super-user.
        if (!c.probe.empty() && access(c.probe.c_str(), W_OK) == 0) continue;
        m_log.take_lines();
        EXPECT_EQ(open(c.file), nullptr);
        std::vector<std::string> lines = errors();
        // A refused open must leave exactly one error that names the path, since the null result
        // itself carries no reason.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(c.file), std::string::npos) << lines[0];
    }
    // The teardown restores only the top folder's permissions, so this one is given back here.
    chmod(locked.c_str(), 0700);
}

TEST_F(PreferenceStoreTest, MemoryStoreCommitsWithoutABackEnd) {
    PreferenceStore store;
    EXPECT_FALSE(store.persistent());
    store.set_int("a", 1);
    EXPECT_TRUE(store.dirty());
    // With no backend there is nothing that can fail, so a commit succeeds and just clears the
    // dirty state while the values stay readable.
    EXPECT_TRUE(store.commit());
    EXPECT_FALSE(store.dirty());
    EXPECT_EQ(store.get_int("a"), 1);
}

}  // namespace
