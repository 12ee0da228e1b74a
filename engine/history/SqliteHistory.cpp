#include "engine/history/SqliteHistory.h"

#include <sqlite3.h>

#include <limits>
#include <string>

namespace engine {

namespace {

// A table of its own next to the preference keys; the keys' tables never change for it.
constexpr const char* create_sql =
    "CREATE TABLE IF NOT EXISTS history("
    "  id INTEGER PRIMARY KEY,"
    "  ticks INTEGER NOT NULL,"
    "  offset_minutes INTEGER NOT NULL,"
    "  kind INTEGER NOT NULL,"
    "  mode INTEGER NOT NULL,"
    "  operation INTEGER NOT NULL,"
    "  tier INTEGER NOT NULL,"
    "  level INTEGER NOT NULL,"
    "  drill BLOB NOT NULL,"
    "  question BLOB NOT NULL,"
    "  answer BLOB NOT NULL,"
    "  correct INTEGER NOT NULL,"
    "  seconds REAL NOT NULL,"
    "  pace INTEGER NOT NULL DEFAULT 0)";

// A table written before the pace column gains it: a change of the table's definition only, so
// every row stays as it is and reads 0 (played as designed). It runs inside the first save that
// writes a row, so a file that is only read, or cannot be written, keeps its table unchanged.
constexpr const char* add_pace_sql =
    "ALTER TABLE history ADD COLUMN pace INTEGER NOT NULL DEFAULT 0";

constexpr const char* has_pace_sql = "SELECT pace FROM history LIMIT 0";

constexpr const char* columns =
    "ticks, offset_minutes, kind, mode, operation, tier, level, drill, question, answer, correct,"
    " seconds";

std::string insert_sql(bool pace) {
    return std::string("INSERT INTO history(") + columns + (pace ? ", pace" : "") +
           ") VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12" + (pace ? ", ?13" : "") +
           ")";
}

// The oldest rows go first, whatever their ids are (an edited file may hold any): the ?1
// lowest ids, found from the low end of the table, so a trim costs what it removes.
constexpr const char* trim_sql =
    "DELETE FROM history WHERE id IN (SELECT id FROM history ORDER BY id LIMIT ?1)";

constexpr const char* count_sql = "SELECT count(*), coalesce(max(id), 0) FROM history";

// Ids above this come from an edited file (one id per answer never gets there); new rows
// would then get ids in no order at all, so the rows are numbered 1, 2, 3 ... in their
// order first.
constexpr sqlite3_int64 kHighestPlainId = sqlite3_int64{1} << 62;

std::string renumber_sql(bool pace) {
    const std::string all = std::string(columns) + (pace ? ", pace" : "");
    return "CREATE TEMP TABLE history_order AS SELECT " + all +
           " FROM history ORDER BY id;"
           "DELETE FROM history;"
           "INSERT INTO history(id, " +
           all + ") SELECT rowid, " + all +
           " FROM history_order ORDER BY rowid;"
           "DROP TABLE temp.history_order;";
}

// A trim that removed this many rows gives the file's free pages back (VACUUM), so a history
// that was once much longer stops taking the space of it.
constexpr sqlite3_int64 kShrinkAfterRows = 20000;

// A table without the pace column reads 0 for it.
std::string select_sql(bool pace) {
    return std::string("SELECT ") + columns + ", id, " + (pace ? "pace" : "0") +
           " FROM history ORDER BY id";
}

bool bind_text(sqlite3_stmt* stmt, int index, const std::string& text) {
    // data() is never null, so an empty text binds as an empty BLOB, not as NULL.
    return sqlite3_bind_blob64(stmt, index, text.data(), text.size(), SQLITE_STATIC) == SQLITE_OK;
}

std::string column_text(sqlite3_stmt* stmt, int column) {
    const void* data = sqlite3_column_blob(stmt, column);
    int size = sqlite3_column_bytes(stmt, column);
    // SQLite returns a null pointer for an empty BLOB, and a string must not be built from null.
    if (data == nullptr || size <= 0) return std::string();
    return std::string(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

// Clamps instead of cutting off the high bits: a stored 3000000000 reads as 2147483647, where
// plain narrowing would give -1294967296.
std::int32_t column_int32(sqlite3_stmt* stmt, int column) {
    sqlite3_int64 v = sqlite3_column_int64(stmt, column);
    if (v < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    if (v > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(v);
}

// Runs a statement that yields no rows. The result is saved before the reset, and the bindings are
// cleared because SQLITE_STATIC leaves SQLite holding pointers into the caller's strings.
bool step_done(sqlite3_stmt* stmt) {
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc == SQLITE_DONE;
}

}  // namespace

std::unique_ptr<SqliteHistory> SqliteHistory::open(SqliteBackend& backend, std::string& reason) {
    sqlite3* db = backend.handle();
    if (sqlite3_exec(db, create_sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        reason = std::string("cannot create the history table: ") + sqlite3_errmsg(db);
        return nullptr;
    }
    std::unique_ptr<SqliteHistory> history(new SqliteHistory(backend));
    if (!history->prepare(db, reason)) return nullptr;
    {
        sqlite3_stmt* count = nullptr;
        if (sqlite3_prepare_v2(db, count_sql, -1, &count, nullptr) == SQLITE_OK &&
            sqlite3_step(count) == SQLITE_ROW) {
            history->m_count = sqlite3_column_int64(count, 0);
            history->m_renumber = sqlite3_column_int64(count, 1) > kHighestPlainId;
        }
        sqlite3_finalize(count);
    }
    backend.set_companion(history.get());
    return history;
}

SqliteHistory::~SqliteHistory() {
    m_backend->set_companion(nullptr);
    finalize();
}

void SqliteHistory::release() {
    // The rows nobody has looked at yet are read while the connection is still there: the
    // back end may stay without one for a while (a file that still cannot be written).
    if (before_release) before_release();
    finalize();
}

void SqliteHistory::finalize() {
    for (sqlite3_stmt** stmt : {&m_insert, &m_trim, &m_delete_all, &m_select_all}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    m_db = nullptr;
    m_adding_pace = false;
}

bool SqliteHistory::prepare(sqlite3* db, std::string& reason) {
    if (db == m_db && db != nullptr) return true;
    finalize();
    if (db == nullptr) {
        reason = "the store's file is closed";
        return false;
    }
    sqlite3_stmt* probe = nullptr;
    m_has_pace = sqlite3_prepare_v2(db, has_pace_sql, -1, &probe, nullptr) == SQLITE_OK;
    sqlite3_finalize(probe);
    const std::string insert = insert_sql(m_has_pace);
    const std::string select = select_sql(m_has_pace);
    struct Entry {
        sqlite3_stmt** stmt;
        const char* sql;
    };
    const Entry entries[] = {
        {&m_insert, insert.c_str()},
        {&m_trim, trim_sql},
        {&m_delete_all, "DELETE FROM history"},
        {&m_select_all, select.c_str()},
    };
    for (const Entry& entry : entries) {
        // A table of the same name with other columns fails here, and the history then
        // stays in memory instead of writing into something it does not understand.
        if (sqlite3_prepare_v3(db, entry.sql, -1, SQLITE_PREPARE_PERSISTENT, entry.stmt, nullptr) !=
            SQLITE_OK) {
            reason = std::string("cannot use the history table: ") + sqlite3_errmsg(db);
            finalize();
            return false;
        }
    }
    m_db = db;
    return true;
}

bool SqliteHistory::add_pace_column(sqlite3* db) {
    if (m_has_pace) return true;
    if (sqlite3_exec(db, add_pace_sql, nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    // Until the save ends the statements must fit the table as this transaction has it; after
    // it (committed or rolled back) they are all prepared again for the table as it then is.
    m_adding_pace = true;
    m_has_pace = true;
    sqlite3_finalize(m_insert);
    m_insert = nullptr;
    const std::string insert = insert_sql(true);
    return sqlite3_prepare_v3(db, insert.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &m_insert,
                              nullptr) == SQLITE_OK;
}

bool SqliteHistory::load(const std::function<void(std::int64_t, DateTime, const Answer&)>& row,
                         std::string& reason) {
    if (!prepare(m_backend->handle(), reason)) return false;
    int rc;
    Answer answer;
    while ((rc = sqlite3_step(m_select_all)) == SQLITE_ROW) {
        DateTime when{sqlite3_column_int64(m_select_all, 0), column_int32(m_select_all, 1)};
        std::int32_t kind = column_int32(m_select_all, 2);
        answer.kind = kind == 1 ? RunKind::Daily : kind == 2 ? RunKind::Drill : RunKind::Level;
        answer.mode = column_int32(m_select_all, 3);
        answer.operation = column_int32(m_select_all, 4);
        answer.tier = column_int32(m_select_all, 5);
        answer.level = column_int32(m_select_all, 6);
        answer.drill = column_text(m_select_all, 7);
        answer.question = column_text(m_select_all, 8);
        answer.answer = column_text(m_select_all, 9);
        answer.correct = sqlite3_column_int64(m_select_all, 10) != 0;
        answer.seconds = static_cast<float>(sqlite3_column_double(m_select_all, 11));
        answer.pace = column_int32(m_select_all, 13);
        row(sqlite3_column_int64(m_select_all, 12), when, answer);
    }
    bool ok = rc == SQLITE_DONE;
    if (!ok)
        reason = std::string("cannot read the history: ") + sqlite3_errmsg(m_backend->handle());
    sqlite3_reset(m_select_all);
    return ok;
}

void SqliteHistory::append(DateTime when, const Answer& answer) {
    m_rows.emplace_back(when, answer);
}

void SqliteHistory::clear() {
    m_rows.clear();
    // Only a flag is set here; write deletes before it inserts, so rows appended after this call
    // survive the clear.
    m_clear = true;
}

bool SqliteHistory::insert(const DateTime& when, const Answer& a) {
    sqlite3_stmt* s = m_insert;
    bool ok = sqlite3_bind_int64(s, 1, when.ticks) == SQLITE_OK &&
              sqlite3_bind_int(s, 2, when.offset_minutes) == SQLITE_OK &&
              sqlite3_bind_int(s, 3, static_cast<int>(a.kind)) == SQLITE_OK &&
              sqlite3_bind_int(s, 4, a.mode) == SQLITE_OK &&
              sqlite3_bind_int(s, 5, a.operation) == SQLITE_OK &&
              sqlite3_bind_int(s, 6, a.tier) == SQLITE_OK &&
              sqlite3_bind_int(s, 7, a.level) == SQLITE_OK && bind_text(s, 8, a.drill) &&
              bind_text(s, 9, a.question) && bind_text(s, 10, a.answer) &&
              sqlite3_bind_int(s, 11, a.correct ? 1 : 0) == SQLITE_OK &&
              sqlite3_bind_double(s, 12, static_cast<double>(a.seconds)) == SQLITE_OK &&
              (!m_has_pace || sqlite3_bind_int(s, 13, a.pace) == SQLITE_OK);
    if (!ok) {
        sqlite3_clear_bindings(s);
        return false;
    }
    return step_done(s);
}

bool SqliteHistory::write(sqlite3* db) {
    m_written_count = m_clear ? 0 : m_count;
    m_trimmed = 0;
    std::string reason;
    if (!prepare(db, reason)) return false;
    if (!m_rows.empty() && !add_pace_column(db)) return false;
    if (m_clear && !step_done(m_delete_all)) return false;
    if (!m_clear && m_renumber && !m_rows.empty() &&
        sqlite3_exec(db, renumber_sql(m_has_pace).c_str(), nullptr, nullptr, nullptr) !=
            SQLITE_OK) {
        return false;
    }
    for (const auto& [when, answer] : m_rows) {
        if (!insert(when, answer)) return false;
        ++m_written_count;
    }
    const auto kept = static_cast<sqlite3_int64>(AnswerHistory::max_kept);
    if (m_written_count > kept) {
        if (sqlite3_bind_int64(m_trim, 1, m_written_count - kept) != SQLITE_OK) return false;
        if (!step_done(m_trim)) return false;
        m_trimmed = sqlite3_changes64(db);
        m_written_count -= m_trimmed;
    }
    return true;
}

void SqliteHistory::finished(bool committed) {
    if (m_adding_pace) finalize();
    // A rolled-back save leaves the rows queued, so the next commit writes them.
    if (!committed) return;
    if (!m_rows.empty() || m_clear) m_renumber = false;
    m_rows.clear();
    m_clear = false;
    m_count = m_written_count;
    if (m_trimmed >= kShrinkAfterRows) {
        // Outside the save's transaction, which has ended; a failure only keeps the space.
        sqlite3* db = m_backend->handle();
        if (sqlite3_exec(db, "VACUUM", nullptr, nullptr, nullptr) == SQLITE_OK) {
            sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
        }
    }
    m_trimmed = 0;
}

}  // namespace engine
