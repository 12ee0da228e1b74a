/*
 * Exercises the answer history first in memory alone and then on a SQLite store file that it
 * shares with the preference keys. In the file tests an engine is opened on a path in a temporary
 * directory, answers are recorded, and a frame commits the waiting rows together with changed
 * keys. Separate SQLite connections then look at the file, or plant rows in it, behind the
 * engine's back. Restarts are played by destroying one engine and opening another on the same
 * path, so the inner scopes matter: they close the store before it is reopened, copied or
 * measured.
 */
#include "engine/history/AnswerHistory.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

using engine::Answer;
using engine::AnswerHistory;
using engine::DateTime;
using engine::Engine;
using engine::PreferenceStore;
using engine::RunKind;

// The result of from_fields is dereferenced unchecked, so day and hour must form a real December
// date and time.
DateTime at(int day, int hour = 10) {
    return *DateTime::from_fields(2026, 12, day, hour, 0, 0, 0, 60);
}

// Fills in fixed values so that a test sets just the fields it checks. The time is not part of the
// answer: record() takes it from the clock, record_at() from its argument.
Answer answer(const std::string& question, bool correct, float seconds = 2.0f) {
    Answer a;
    a.mode = 1;
    a.operation = 1;
    a.tier = 0;
    a.level = 4;
    a.question = question;
    a.answer = "56";
    a.correct = correct;
    a.seconds = seconds;
    return a;
}

TEST(AnswerHistory, RecordsWithTheClocksTimeAndKeepsTextsOnce) {
    engine::Clock clock;
    clock.set(at(21, 9));
    AnswerHistory history(clock);
    Answer a = answer("7 × 8 = ?", false, 3.5f);
    a.kind = RunKind::Daily;
    a.mode = 2107;
    a.operation = 1;
    a.tier = 1;
    a.level = 10;
    history.record(a);
    // The same question again, in an answer that otherwise differs. Both entries must then hold an
    // equal question handle, which shows that the text was stored once and shared.
    history.record(answer("7 × 8 = ?", true));

    ASSERT_EQ(history.size(), 2u);
    const AnswerHistory::Entry& e = history.entry(0);
    EXPECT_EQ(e.when.format_o(), at(21, 9).format_o());
    EXPECT_EQ(e.mode, 2107);
    EXPECT_EQ(e.operation, 1);
    EXPECT_EQ(e.tier, 1);
    EXPECT_EQ(e.level, 10);
    EXPECT_EQ(e.kind, RunKind::Daily);
    EXPECT_FALSE(e.correct);
    // An exact comparison works here because 3.5 has an exact binary form; the 1.25 in the file
    // test is chosen the same way.
    EXPECT_EQ(e.seconds, 3.5f);
    EXPECT_EQ(history.text(e.question), "7 × 8 = ?");
    EXPECT_EQ(history.text(e.answer), "56");
    EXPECT_EQ(history.entry(1).question, e.question);
    EXPECT_TRUE(history.entry(1).correct);

    history.clear();
    EXPECT_TRUE(history.empty());
    EXPECT_FALSE(history.persistent());
}

TEST(AnswerHistory, KeepsTheNewestAnswersInMemory) {
    engine::Clock clock;
    AnswerHistory history(clock);
    // The bound is inclusive, so max_kept + 1 answers go in, numbered by level from 0. One has to
    // go: level 0, the oldest, which leaves level 1 in front and level max_kept at the end.
    for (std::size_t i = 0; i <= AnswerHistory::max_kept; ++i) {
        Answer a = answer("q", true);
        a.level = static_cast<std::int32_t>(i);
        history.record_at(at(1), a);
    }
    ASSERT_EQ(history.size(), AnswerHistory::max_kept);
    EXPECT_EQ(history.entry(0).level, 1);
    EXPECT_EQ(history.entry(history.size() - 1).level,
              static_cast<std::int32_t>(AnswerHistory::max_kept));
}

// Gives each test a directory of its own, so that the store and whatever SQLite puts beside it go
// away together.
class AnswerHistoryFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/starsums-history-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
    }
    void TearDown() override {
        // With an error_code, remove_all reports a failure through it instead of throwing out of
        // the teardown.
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }
    std::string path() const { return m_dir + "/prefs.sqlite"; }

    // An engine on the store file, as the front end and the console make it.
    std::unique_ptr<Engine> open_engine() {
        auto e = std::make_unique<Engine>();
        e->log().set_echo(false);
        // Attaching the store also connects the history to it: the tests ask persistent() right
        // after this call. The store is given the engine's own log, which is where errors() looks
        // for its messages.
        e->set_prefs(PreferenceStore::open_file(path(), e->log()));
        return e;
    }

    static std::vector<std::string> errors(Engine& e) {
        std::vector<std::string> out;
        for (const auto& line : e.log().lines()) {
            if (line.level == engine::Log::Level::Error) out.push_back(line.text);
        }
        return out;
    }

    // Returns the first column of the first row as a number, so it serves for max(id) or a level
    // as well as for counts. A statement that cannot be prepared, for example because the table
    // does not exist, gives -1 and not 0. It reads over its own connection and therefore sees
    // committed rows, not answers still queued in an engine.
    static long long count_rows(const std::string& file, const char* sql) {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_stmt* s = nullptr;
        long long n = -1;
        if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW) {
            n = sqlite3_column_int64(s, 0);
        }
        // The statement has to be finalized first, because sqlite3_close refuses to close a
        // connection that still has one. Finalizing a null statement does nothing.
        sqlite3_finalize(s);
        sqlite3_close(db);
        return n;
    }

    std::string m_dir;
};

TEST_F(AnswerHistoryFile, AnswersAreCommittedWithTheKeysAndLeaveTheKeysAlone) {
    {
        auto e = open_engine();
        ASSERT_TRUE(e->history().persistent());
        e->prefs().set_int("modus", 1);
        // Commits the key on its own. After this the store has nothing left to save, so the dirty
        // state checked below can come from the answer alone.
        e->frame(1.0f / 60);
        e->clock().set(at(22, 8));
        // A comma and quotation marks in the question show that the text comes back unchanged,
        // with no quoting added or lost.
        Answer a = answer("12, \"quoted\" = ?", false, 1.25f);
        a.kind = RunKind::Drill;
        a.drill = "mmsicher";
        a.tier = 0;
        a.level = 0;
        e->history().record(a);
        // The frame that recorded it commits it, though no key changed.
        EXPECT_TRUE(e->prefs().dirty());
        e->frame(1.0f / 60);
        EXPECT_FALSE(e->prefs().dirty());
        EXPECT_EQ(count_rows(path(), "SELECT count(*) FROM history"), 1);
        EXPECT_TRUE(errors(*e).empty());
    }
    auto e = open_engine();
    ASSERT_EQ(e->history().size(), 1u);
    const AnswerHistory::Entry& entry = e->history().entry(0);
    EXPECT_EQ(entry.when.format_o(), at(22, 8).format_o());
    EXPECT_EQ(entry.kind, RunKind::Drill);
    EXPECT_EQ(e->history().text(entry.drill), "mmsicher");
    EXPECT_EQ(e->history().text(entry.question), "12, \"quoted\" = ?");
    EXPECT_EQ(entry.seconds, 1.25f);
    // The keys are exactly the game's own; the history adds none.
    EXPECT_EQ(e->prefs().keys(), std::vector<std::string>{"modus"});
}

TEST_F(AnswerHistoryFile, AStoreWrittenBeforeTheHistoryExistedOpensWithItsKeys) {
    {
        engine::Log log;
        log.set_echo(false);
        // The store is used without an engine, so no history is attached and the commit writes
        // keys alone.
        auto store = PreferenceStore::open_file(path(), log);
        store->set_int("tagx", 4);
        store->commit();
    }
    // Asks sqlite_master rather than the history table itself, since count_rows would give -1 for
    // a table that is not there.
    ASSERT_EQ(count_rows(path(), "SELECT count(*) FROM sqlite_master WHERE name='history'"), 0);
    auto e = open_engine();
    EXPECT_TRUE(e->history().persistent());
    EXPECT_TRUE(e->history().empty());
    EXPECT_EQ(e->prefs().get_int("tagx"), 4);
    EXPECT_TRUE(errors(*e).empty());
}

TEST_F(AnswerHistoryFile, AForeignHistoryTableKeepsTheHistoryInMemoryAndTheKeysWorking) {
    {
        engine::Log log;
        log.set_echo(false);
        auto store = PreferenceStore::open_file(path(), log);
        store->set_int("tagx", 4);
        store->commit();
    }
    {
        sqlite3* db = nullptr;
        sqlite3_open(path().c_str(), &db);
        // The table has the expected name but none of the expected columns. Opening must log one
        // error and fall back to memory, while recording answers and saving keys go on as before.
        sqlite3_exec(db, "CREATE TABLE history(something TEXT)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    auto e = open_engine();
    EXPECT_FALSE(e->history().persistent());
    ASSERT_EQ(errors(*e).size(), 1u);
    EXPECT_NE(errors(*e)[0].find("kept in memory"), std::string::npos);
    e->history().record(answer("1 + 1 = ?", true));
    e->prefs().set_int("tagx", 5);
    e->frame(1.0f / 60);
    EXPECT_EQ(e->prefs().get_int("tagx"), 5);
    EXPECT_EQ(e->history().size(), 1u);
}

TEST_F(AnswerHistoryFile, ClearingWithTheKeysEmptiesTheTableInTheSameCommit) {
    {
        auto e = open_engine();
        for (int i = 0; i < 5; ++i) e->history().record(answer("q" + std::to_string(i), true));
        e->prefs().set_int("level0", 3);
        e->frame(1.0f / 60);
        e->prefs().clear();
        e->history().clear();
        // Recorded after the clear but before the frame, so one commit has to delete q0 to q4 and
        // still keep this row. If the deletion ran after the insert, the reopened history would be
        // empty.
        e->history().record(answer("after", false));
        e->frame(1.0f / 60);
    }
    auto e = open_engine();
    ASSERT_EQ(e->history().size(), 1u);
    EXPECT_EQ(e->history().text(e->history().entry(0).question), "after");
    EXPECT_TRUE(e->prefs().keys().empty());
}

// The file's rows are read at the first look, after answers were recorded, committed or
// still queued, or after a clear that waits for its commit: the history reads the same as if
// the rows had been read when the file opened.
TEST_F(AnswerHistoryFile, TheFilesRowsAreReadAtTheFirstLookAndMeetWhatCameSince) {
    {
        auto e = open_engine();
        for (int i = 0; i < 3; ++i) e->history().record(answer("old" + std::to_string(i), true));
        e->frame(1.0f / 60);
    }
    // Committed answers are recorded before a frame, queued ones after it, and both before the
    // history is first looked at. The expected texts are in reading order.
    struct Case {
        const char* name;
        bool clear_first;
        int committed, queued;
        std::vector<std::string> expected;
    };
    // In the case "both", c0 is written by a frame and q0 still waits when the file is first read.
    // The result must be the three old rows, then c0, then q0, with c0 not appearing twice
    // although it is by then in the file too.
    const Case cases[] = {
        {"nothing since", false, 0, 0, {"old0", "old1", "old2"}},
        {"committed since", false, 2, 0, {"old0", "old1", "old2", "c0", "c1"}},
        {"queued since", false, 0, 2, {"old0", "old1", "old2", "q0", "q1"}},
        {"both", false, 1, 1, {"old0", "old1", "old2", "c0", "q0"}},
        {"a clear waiting for its commit", true, 0, 1, {"q0"}},
        {"a clear committed", true, 1, 1, {"c0", "q0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a copy of the same three-row file.
        const std::string copy = m_dir + "/copy.sqlite";
        // Copying the main file alone is enough because the engine that wrote it has been
        // destroyed: when its last connection closes, SQLite moves the contents of a write-ahead
        // log into the main file.
        std::filesystem::copy_file(path(), copy, std::filesystem::copy_options::overwrite_existing);
        auto e = std::make_unique<Engine>();
        e->log().set_echo(false);
        e->set_prefs(PreferenceStore::open_file(copy, e->log()));
        if (c.clear_first) e->history().clear();
        for (int i = 0; i < c.committed; ++i)
            e->history().record(answer("c" + std::to_string(i), true));
        if (c.committed > 0 || c.clear_first) e->frame(1.0f / 60);
        for (int i = 0; i < c.queued; ++i)
            e->history().record(answer("q" + std::to_string(i), true));
        std::vector<std::string> seen;
        // This call to size() is the first look at the history. An earlier one, even in an
        // assertion, would read the rows too soon and defeat the test.
        for (std::size_t i = 0; i < e->history().size(); ++i) {
            seen.push_back(e->history().text(e->history().entry(i).question));
        }
        EXPECT_EQ(seen, c.expected);
        // And the file holds the same once the queued rows are committed.
        e->frame(1.0f / 60);
        // Closes the first engine so that the second can get its answers from nowhere but the
        // file.
        e.reset();
        auto again = std::make_unique<Engine>();
        again->log().set_echo(false);
        again->set_prefs(PreferenceStore::open_file(copy, again->log()));
        EXPECT_EQ(again->history().size(), c.expected.size());
        again.reset();
        std::filesystem::remove(copy);
        // The next case reuses this name, and SQLite could take a leftover log for part of the new
        // copy. Removing a file that does not exist is not an error.
        std::filesystem::remove(copy + "-wal");
        std::filesystem::remove(copy + "-shm");
    }
}

TEST_F(AnswerHistoryFile, TheFileKeepsTheNewestAnswers) {
    {
        auto e = open_engine();
        for (std::size_t i = 0; i < AnswerHistory::max_kept; ++i) {
            Answer a = answer("q", true);
            a.level = static_cast<std::int32_t>(i);
            e->history().record_at(at(1), a);
        }
        // Saves a full table first, so the one answer that follows must push out a row already in
        // the file, not one still waiting in memory.
        e->frame(1.0f / 60);
        Answer last = answer("q", true);
        last.level = static_cast<std::int32_t>(AnswerHistory::max_kept);
        e->history().record_at(at(2), last);
        e->frame(1.0f / 60);
    }
    EXPECT_EQ(count_rows(path(), "SELECT count(*) FROM history"),
              static_cast<long long>(AnswerHistory::max_kept));
    auto e = open_engine();
    ASSERT_EQ(e->history().size(), AnswerHistory::max_kept);
    EXPECT_EQ(e->history().entry(0).level, 1);
    EXPECT_EQ(e->history().entry(e->history().size() - 1).level,
              static_cast<std::int32_t>(AnswerHistory::max_kept));
}

// Rows that an edited file may hold: a few ordinary ones and one with the largest id.
void plant_rows(const std::string& file, long long ordinary, bool largest_id) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    const std::string rows =
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
        std::to_string(ordinary) +
        ") INSERT INTO history(id, ticks, offset_minutes, kind, mode, operation, tier, level,"
        " drill, question, answer, correct, seconds) SELECT i, 0, 0, 0, 1, 1, 0, i, x'', x'71',"
        " x'31', 1, 1.0 FROM n;";
    std::string sql = "BEGIN;" + rows;
    if (largest_id) {
        // This id is the largest 64-bit signed integer, so no higher id exists for the next
        // answer, and counting on from max(id) would overflow.
        sql +=
            "INSERT INTO history(id, ticks, offset_minutes, kind, mode, operation, tier, level,"
            " drill, question, answer, correct, seconds) VALUES(9223372036854775807, 0, 0, 0, 1,"
            " 1, 0, -1, x'', x'71', x'31', 1, 1.0);";
    }
    sql += "COMMIT;";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);
}

TEST_F(AnswerHistoryFile, ARowWithTheLargestIdKeepsTheOthersAndTheOrder) {
    open_engine()->frame(1.0f / 60);  // makes the file and its table
    plant_rows(path(), 5, true);
    {
        auto e = open_engine();
        // Each answer has its own frame, so the history must find a place after the existing rows
        // in three separate commits.
        for (std::int32_t level : {100, 101, 102}) {
            Answer a = answer("q", true);
            a.level = level;
            e->history().record_at(at(2), a);
            e->frame(1.0f / 60);
        }
    }
    auto e = open_engine();
    ASSERT_EQ(e->history().size(), 9u);
    // The five planted rows come first, then the one with the largest id, then the new answers in
    // the order they were recorded.
    const std::int32_t expected[] = {1, 2, 3, 4, 5, -1, 100, 101, 102};
    for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(e->history().entry(i).level, expected[i]) << i;
    // Nine rows with ids below 100 mean that the huge id is gone from the file and that the rows
    // kept their order under small ones.
    EXPECT_LT(count_rows(path(), "SELECT max(id) FROM history"), 100);
}

TEST_F(AnswerHistoryFile, TrimmingALongHistoryKeepsTheNewestAndGivesTheSpaceBack) {
    open_engine()->frame(1.0f / 60);
    // With the row of the largest id and the one new answer, the file would hold 3 * max_kept + 2
    // rows, so one save has to drop far more than a single row.
    const long long planted = static_cast<long long>(AnswerHistory::max_kept) * 3;
    plant_rows(path(), planted, true);
    const auto before = std::filesystem::file_size(path());
    {
        auto e = open_engine();
        Answer a = answer("q", true);
        a.level = -2;
        e->history().record_at(at(2), a);
        e->frame(1.0f / 60);
    }
    EXPECT_EQ(count_rows(path(), "SELECT count(*) FROM history"),
              static_cast<long long>(AnswerHistory::max_kept));
    // The newest survive: the planted ones at the end, the one answer after them.
    EXPECT_EQ(count_rows(path(), "SELECT level FROM history ORDER BY id DESC LIMIT 1"), -2);
    EXPECT_EQ(count_rows(path(), "SELECT count(*) FROM history WHERE level = -1"), 1);
    // Two of the max_kept places go to levels -2 and -1, which leaves max_kept - 2 for the highest
    // ordinary levels. If max_kept were 10, 30 rows would be planted and levels 23 to 30 would
    // survive: 30 - 10 + 3 = 23.
    EXPECT_EQ(count_rows(path(), "SELECT min(level) FROM history WHERE level > 0"),
              planted - static_cast<long long>(AnswerHistory::max_kept) + 3);
    const auto after = std::filesystem::file_size(path());
    // About a third of the rows remain, but SQLite keeps the pages of deleted rows in the file
    // until it is told to give them back. Deleting alone would therefore not pass this check.
    EXPECT_LT(after, before / 2);
    RecordProperty("bytes_before", static_cast<int>(before));
    RecordProperty("bytes_after", static_cast<int>(after));
}

// The child plays frames: each records one answer and sets "frame" to its number, then
// reports the committed frame through the pipe.
[[noreturn]] void play_frames(const std::string& file, int report_fd) {
    Engine e;
    e.log().set_echo(false);
    e.set_prefs(PreferenceStore::open_file(file, e.log()));
    if (!e.history().persistent()) _exit(2);
    // Continues from the stored number, so frames count on across the kills and the number of
    // answers can be compared with it.
    std::int32_t frame = e.prefs().get_int("frame");
    for (;;) {
        ++frame;
        e.history().record(answer("frame " + std::to_string(frame), frame % 3 == 0));
        e.prefs().set_int("frame", frame);
        e.frame(1.0f / 60);
        if (e.prefs().dirty()) _exit(3);
        // The report comes after the commit, so a number the parent has read must already be in
        // the file.
        if (write(report_fd, &frame, sizeof frame) != sizeof frame) _exit(4);
    }
}

TEST_F(AnswerHistoryFile, AKilledGameLosesNoCommittedAnswerAndKeepsThemWithTheKeys) {
    std::int32_t reported = 0;
    for (int kill_after : {1, 7, 60, 300}) {
        SCOPED_TRACE("killed after frame " + std::to_string(reported + kill_after));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        // No engine is open in the parent here, since the one below ends with each round. SQLite
        // connections must not be carried across a fork.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            play_frames(path(), fds[1]);
        }
        // The parent has to give up its own copy of the write end. Otherwise read would never see
        // the end of the pipe after the child's death and the loop would hang.
        close(fds[1]);
        const std::int32_t start = reported;
        std::int32_t frame = 0;
        bool killed = false;
        // Reading goes on after the kill, to collect the frames that were reported before the
        // child died. The loop ends when the pipe is empty and closed, which also covers a child
        // that exits early.
        while (read(fds[0], &frame, sizeof frame) == sizeof frame) {
            reported = frame;
            if (!killed && frame >= start + kill_after) {
                kill(child, SIGKILL);
                killed = true;
            }
        }
        close(fds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Tells a child that was killed from one that left with its own exit code.
        ASSERT_TRUE(WIFSIGNALED(status)) << "child ended early, status " << status;

        auto e = open_engine();
        const std::int32_t found = e->prefs().get_int("frame");
        EXPECT_GE(found, reported);
        // The kill can fall between the commit and the report. If 41 was the last number read and
        // frame 42 was committed but not reported, the store holds 42; more than one frame ahead
        // is impossible.
        EXPECT_LE(found, reported + 1);
        // One answer per committed frame: the rows and the key went in one transaction.
        ASSERT_EQ(e->history().size(), static_cast<std::size_t>(found));
        const AnswerHistory::Entry& last = e->history().entry(e->history().size() - 1);
        EXPECT_EQ(e->history().text(last.question), "frame " + std::to_string(found));
        EXPECT_TRUE(errors(*e).empty());
        reported = found;
    }
}

// A store written before answers kept their pace: its history table has no pace column.
void make_old_history(const std::string& file, int rows) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    const std::string sql =
        "BEGIN; DROP TABLE history;"
        "CREATE TABLE history(id INTEGER PRIMARY KEY, ticks INTEGER NOT NULL,"
        " offset_minutes INTEGER NOT NULL, kind INTEGER NOT NULL, mode INTEGER NOT NULL,"
        " operation INTEGER NOT NULL, tier INTEGER NOT NULL, level INTEGER NOT NULL,"
        " drill BLOB NOT NULL, question BLOB NOT NULL, answer BLOB NOT NULL,"
        " correct INTEGER NOT NULL, seconds REAL NOT NULL);"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
        std::to_string(rows) +
        ") INSERT INTO history(ticks, offset_minutes, kind, mode, operation, tier, level, drill,"
        " question, answer, correct, seconds) SELECT i, 60, 0, 1, 1, 0, i, x'', x'71', x'31', 1,"
        " 1.5 FROM n; COMMIT;";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Preparing the statement is enough, because SQLite looks up column names at that point and no row
// has to be read. A missing table gives false as well.
bool has_pace_column(const std::string& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* s = nullptr;
    const bool has =
        sqlite3_prepare_v2(db, "SELECT pace FROM history", -1, &s, nullptr) == SQLITE_OK;
    sqlite3_finalize(s);
    sqlite3_close(db);
    return has;
}

// The old rows read as played as designed; the first save that writes a row adds the column
// and keeps every row, and the new row's pace is read back after a restart.
TEST_F(AnswerHistoryFile, AnOldTableGainsThePaceColumnAndKeepsEveryRow) {
    open_engine()->frame(1.0f / 60);
    make_old_history(path(), 500);
    {
        auto e = open_engine();
        ASSERT_EQ(e->history().size(), 500u);
        EXPECT_EQ(e->history().entry(0).pace, 0);
        e->frame(1.0f / 60);
        EXPECT_FALSE(has_pace_column(path())) << "a save without a row leaves the table";
        Answer a = answer("7 x 8 = ?", true);
        a.pace = 21;
        e->history().record(a);
        e->frame(1.0f / 60);
        // The streamed part is evaluated only if the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(errors(*e).empty()) << errors(*e).front();
    }
    EXPECT_TRUE(has_pace_column(path()));
    EXPECT_EQ(count_rows(path(), "SELECT count(*) FROM history"), 501);
    // The new answer has pace 21 and does not match, so 500 means that each old row is still there
    // with its values and reads as pace 0.
    EXPECT_EQ(count_rows(path(), "SELECT count(*) FROM history WHERE pace = 0 AND level = ticks"),
              500);
    auto e = open_engine();
    ASSERT_EQ(e->history().size(), 501u);
    EXPECT_EQ(e->history().entry(499).level, 500);
    EXPECT_EQ(e->history().entry(500).pace, 21);
    EXPECT_EQ(e->history().text(e->history().entry(500).question), "7 x 8 = ?");
}

// A store opened only for reading (the export) keeps its old table as it is and still shows
// its answers.
TEST_F(AnswerHistoryFile, AnOldTableIsReadFromAStoreThatIsOnlyRead) {
    open_engine()->frame(1.0f / 60);
    make_old_history(path(), 3);
    auto e = std::make_unique<Engine>();
    e->log().set_echo(false);
    e->set_prefs(PreferenceStore::open_file_for_reading(path(), e->log()));
    // Here persistent() means that the file's answers are in use, not that new ones will reach the
    // file.
    ASSERT_TRUE(e->history().persistent());
    ASSERT_EQ(e->history().size(), 3u);
    EXPECT_EQ(e->history().entry(2).level, 3);
    Answer a = answer("7 x 8 = ?", true);
    a.pace = 3;
    e->history().record(a);
    e->frame(1.0f / 60);
    // The new answer joins the three old ones in memory, pace included, although the frame could
    // not save it.
    ASSERT_EQ(e->history().size(), 4u);
    EXPECT_EQ(e->history().entry(3).pace, 3);
    // Closes the store before the file is examined, so a write made on closing would be noticed
    // too.
    e.reset();
    EXPECT_FALSE(has_pace_column(path()));
    EXPECT_EQ(count_rows(path(), "SELECT count(*) FROM history"), 3);
}

}  // namespace
