#include "engine/prefs/SqliteBackend.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Numbers.h"
#include "engine/platform/Paths.h"

namespace engine {

namespace {

// The value column holds an integer, the bit pattern of a float, or the bytes of a string.
enum Kind : int { kind_int = 0, kind_float = 1, kind_string = 2 };

constexpr const char* create_schema_sql =
    "CREATE TABLE schema(version INTEGER NOT NULL);"
    "CREATE TABLE prefs("
    "  key BLOB NOT NULL PRIMARY KEY,"
    "  kind INTEGER NOT NULL CHECK (kind IN (0, 1, 2)),"
    "  value NOT NULL"
    ") WITHOUT ROWID;";

constexpr const char* select_all_sql = "SELECT key, kind, value FROM prefs";

// A commit that waits behind another writer (a second copy of the game) gives up quickly and
// is tried again next frame, instead of stalling the frame.
constexpr int busy_timeout_ms = 100;

// Damage means the file itself is unreadable; anything else (locks, permissions, a full disk)
// is a condition of the moment, and a file must never be moved aside for it.
bool is_damage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string describe(sqlite3* db, int rc) {
    std::string text = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return text + " (code " + std::to_string(rc) + ")";
}

// Runs SQL without parameters (pragmas and schema statements only; values are always bound).
int exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

SqliteBackend::Opened fail(SqliteBackend::Failure failure, std::string reason) {
    SqliteBackend::Opened opened;
    opened.failure = failure;
    opened.reason = std::move(reason);
    return opened;
}

SqliteBackend::Opened fail_rc(sqlite3* db, int rc, const std::string& what) {
    return fail(
        is_damage(rc) ? SqliteBackend::Failure::NotAStore : SqliteBackend::Failure::CannotWrite,
        what + ": " + describe(db, rc));
}

// The file is damaged or foreign: close without the checkpoint SQLite does on close, so not
// one byte of it changes before it is moved aside.
void close_untouched(sqlite3* db) {
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(db);
}

// Counts the schema objects; also the first read of the file, which finds a file that is not
// a database at all.
int count_objects(sqlite3* db, int& count) {
    Statement s;
    int rc = sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &s.stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(s.stmt);
    if (rc != SQLITE_ROW) return rc;
    count = sqlite3_column_int(s.stmt, 0);
    return SQLITE_OK;
}

// Returns SQLITE_OK and an empty problem when the check passes.
int check_integrity(sqlite3* db, std::string& problem) {
    Statement s;
    int rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s.stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(s.stmt);
    if (rc != SQLITE_ROW) return rc;
    const unsigned char* text = sqlite3_column_text(s.stmt, 0);
    std::string first = text != nullptr ? reinterpret_cast<const char*>(text) : "";
    if (first != "ok") problem = "integrity check: " + first;
    return SQLITE_OK;
}

// Whether the file holds this build's schema, with a version it can read.
bool schema_readable(sqlite3* db, std::string& reason) {
    Statement version;
    if (sqlite3_prepare_v2(db, "SELECT version FROM schema", -1, &version.stmt, nullptr) !=
        SQLITE_OK) {
        reason = "no schema table";
        return false;
    }
    if (sqlite3_step(version.stmt) != SQLITE_ROW ||
        sqlite3_column_type(version.stmt, 0) != SQLITE_INTEGER ||
        sqlite3_column_int64(version.stmt, 0) != SqliteBackend::schema_version ||
        sqlite3_step(version.stmt) != SQLITE_DONE) {
        reason = "unknown schema version";
        return false;
    }
    Statement columns;
    if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &columns.stmt, nullptr) !=
        SQLITE_OK) {
        reason = "no prefs table";
        return false;
    }
    return true;
}

bool bind_bytes(sqlite3_stmt* stmt, int index, const std::string& bytes) {
    // data() is never null, so an empty string binds as an empty BLOB, not as NULL.
    return sqlite3_bind_blob64(stmt, index, bytes.data(), bytes.size(), SQLITE_STATIC) == SQLITE_OK;
}

std::string column_bytes(sqlite3_stmt* stmt, int column) {
    const void* data = sqlite3_column_blob(stmt, column);
    int size = sqlite3_column_bytes(stmt, column);
    if (data == nullptr || size <= 0) return std::string();
    return std::string(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

bool read_rows(sqlite3* db, sqlite3_stmt* stmt,
               std::map<std::string, PreferenceStore::Value, std::less<>>& out,
               std::string& reason) {
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        int key_type = sqlite3_column_type(stmt, 0);
        int value_type = sqlite3_column_type(stmt, 2);
        sqlite3_int64 kind = sqlite3_column_int64(stmt, 1);
        if (key_type != SQLITE_BLOB && key_type != SQLITE_TEXT) {
            reason = "a key that is not text";
            break;
        }
        std::string key = column_bytes(stmt, 0);
        sqlite3_int64 number = sqlite3_column_int64(stmt, 2);
        if (kind == kind_int && value_type == SQLITE_INTEGER &&
            number >= std::numeric_limits<std::int32_t>::min() &&
            number <= std::numeric_limits<std::int32_t>::max()) {
            out.emplace(std::move(key), static_cast<std::int32_t>(number));
        } else if (kind == kind_float && value_type == SQLITE_INTEGER && number >= 0 &&
                   number <= std::numeric_limits<std::uint32_t>::max()) {
            out.emplace(std::move(key), float_from_bits(static_cast<std::uint32_t>(number)));
        } else if (kind == kind_string &&
                   (value_type == SQLITE_BLOB || value_type == SQLITE_TEXT)) {
            out.emplace(std::move(key), column_bytes(stmt, 2));
        } else {
            reason = "a value of unknown type";
            break;
        }
    }
    bool ok = rc == SQLITE_DONE;
    if (!ok && reason.empty()) reason = "cannot read the values: " + describe(db, rc);
    sqlite3_reset(stmt);
    return ok;
}

bool exists(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

// rename() that fails instead of replacing an existing target.
bool rename_no_replace(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) return false;
#endif
    // File systems without RENAME_NOREPLACE: a hard link fails on an existing target too.
    if (link(from.c_str(), to.c_str()) == 0) return unlink(from.c_str()) == 0;
    if (errno == EEXIST) return false;
    if (exists(to)) return false;
    return rename(from.c_str(), to.c_str()) == 0;
}

const char* const sidecar_suffixes[] = {"-wal", "-shm", "-journal"};

}  // namespace

std::string move_store_aside(const std::string& path) {
    for (int n = 1; n < 100000; ++n) {
        std::string target = path + ".broken-" + std::to_string(n);
        // The target's own WAL name must be free too, or a stale log would be paired with it.
        bool free = !exists(target);
        for (const char* suffix : sidecar_suffixes) free = free && !exists(target + suffix);
        if (!free) continue;
        if (!rename_no_replace(path, target)) {
            if (errno == EEXIST) continue;
            return std::string();
        }
        // A WAL left next to the fresh file would be replayed into it, so it moves along,
        // keeping the pair readable under the new name.
        for (const char* suffix : sidecar_suffixes) {
            if (exists(path + suffix) && !rename_no_replace(path + suffix, target + suffix)) {
                return std::string();
            }
        }
        return target;
    }
    return std::string();
}

SqliteBackend::Opened SqliteBackend::open(const std::string& path) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE,
                             nullptr);
    if (rc != SQLITE_OK) {
        Opened opened = fail(Failure::CannotWrite, "cannot open: " + describe(db, rc));
        sqlite3_close(db);
        return opened;
    }
    // SQLite quietly opens a write-protected file read-only; such a store could never commit.
    if (sqlite3_db_readonly(db, "main") == 1) {
        sqlite3_close(db);
        return fail(Failure::CannotWrite, "the file is read-only");
    }
    sqlite3_busy_timeout(db, busy_timeout_ms);

    // Everything up to reading the rows only reads, so a bad file stays as it was.
    int objects = 0;
    rc = count_objects(db, objects);
    if (rc != SQLITE_OK) {
        Opened opened = fail_rc(db, rc, "cannot read");
        close_untouched(db);
        return opened;
    }
    std::string problem;
    rc = check_integrity(db, problem);
    if (rc != SQLITE_OK || !problem.empty()) {
        Opened opened =
            rc != SQLITE_OK ? fail_rc(db, rc, "cannot check") : fail(Failure::NotAStore, problem);
        close_untouched(db);
        return opened;
    }
    std::map<std::string, PreferenceStore::Value, std::less<>> rows;
    if (objects > 0) {
        bool readable = schema_readable(db, problem);
        if (readable) {
            Statement select;
            rc = sqlite3_prepare_v2(db, select_all_sql, -1, &select.stmt, nullptr);
            readable = rc == SQLITE_OK && read_rows(db, select.stmt, rows, problem);
            if (rc != SQLITE_OK) problem = "cannot read the values: " + describe(db, rc);
        }
        if (!readable) {
            close_untouched(db);
            return fail(Failure::NotAStore, problem);
        }
    }

    const char* step = "cannot set the journal mode";
    rc = exec(db, "PRAGMA journal_mode=WAL");
    if (rc == SQLITE_OK) {
        step = "cannot set the sync mode";
        rc = exec(db, "PRAGMA synchronous=NORMAL");
    }
    if (rc == SQLITE_OK && objects == 0) {
        // A new or empty file: the schema and its version appear together or not at all.
        step = "cannot create the schema";
        rc = exec(db, "BEGIN IMMEDIATE");
        if (rc == SQLITE_OK) rc = exec(db, create_schema_sql);
        if (rc == SQLITE_OK) {
            Statement insert;
            rc = sqlite3_prepare_v2(db, "INSERT INTO schema(version) VALUES(?1)", -1, &insert.stmt,
                                    nullptr);
            if (rc == SQLITE_OK) rc = sqlite3_bind_int(insert.stmt, 1, schema_version);
            if (rc == SQLITE_OK) rc = sqlite3_step(insert.stmt);
            if (rc == SQLITE_DONE) rc = SQLITE_OK;
        }
        if (rc == SQLITE_OK) rc = exec(db, "COMMIT");
        if (rc != SQLITE_OK && sqlite3_get_autocommit(db) == 0) exec(db, "ROLLBACK");
    } else if (rc == SQLITE_OK) {
        // One empty write transaction proves now, not at the first commit, that the file and
        // its WAL can be written.
        step = "cannot write";
        rc = exec(db, "BEGIN IMMEDIATE");
        if (rc == SQLITE_OK) rc = exec(db, "COMMIT");
        if (rc != SQLITE_OK && sqlite3_get_autocommit(db) == 0) exec(db, "ROLLBACK");
    }
    if (rc != SQLITE_OK) {
        Opened opened = fail_rc(db, rc, step);
        sqlite3_close(db);
        return opened;
    }

    std::unique_ptr<SqliteBackend> backend(new SqliteBackend(db));
    if (!backend->prepare_statements(problem)) {
        return fail(Failure::CannotWrite, problem);
    }
    backend->m_loaded = std::move(rows);
    Opened opened;
    opened.backend = std::move(backend);
    return opened;
}

SqliteBackend::~SqliteBackend() {
    for (sqlite3_stmt* stmt :
         {m_begin, m_commit, m_rollback, m_upsert, m_delete, m_delete_all, m_select_all}) {
        sqlite3_finalize(stmt);
    }
    sqlite3_close(m_db);
}

bool SqliteBackend::prepare_statements(std::string& reason) {
    struct Entry {
        sqlite3_stmt** stmt;
        const char* sql;
    };
    const Entry entries[] = {
        {&m_begin, "BEGIN IMMEDIATE"},
        {&m_commit, "COMMIT"},
        {&m_rollback, "ROLLBACK"},
        {&m_upsert, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)"},
        {&m_delete, "DELETE FROM prefs WHERE key = ?1"},
        {&m_delete_all, "DELETE FROM prefs"},
        {&m_select_all, select_all_sql},
    };
    for (const Entry& entry : entries) {
        int rc =
            sqlite3_prepare_v3(m_db, entry.sql, -1, SQLITE_PREPARE_PERSISTENT, entry.stmt, nullptr);
        if (rc != SQLITE_OK) {
            reason = std::string("cannot prepare \"") + entry.sql + "\": " + describe(m_db, rc);
            return false;
        }
    }
    return true;
}

std::map<std::string, PreferenceStore::Value, std::less<>> SqliteBackend::load() {
    std::map<std::string, PreferenceStore::Value, std::less<>> rows;
    if (m_loaded) {
        rows = std::move(*m_loaded);
        m_loaded.reset();
        return rows;
    }
    std::string reason;
    if (!read_rows(m_db, m_select_all, rows, reason)) rows.clear();
    return rows;
}

bool SqliteBackend::run(sqlite3_stmt* stmt) {
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

bool SqliteBackend::save(
    bool clear_first,
    const std::map<std::string, std::optional<PreferenceStore::Value>, std::less<>>& changes) {
    if (!run(m_begin)) return false;
    bool ok = !clear_first || run(m_delete_all);
    for (auto it = changes.begin(); ok && it != changes.end(); ++it) {
        const std::string& key = it->first;
        const std::optional<PreferenceStore::Value>& value = it->second;
        if (!value) {
            ok = bind_bytes(m_delete, 1, key) && run(m_delete);
            continue;
        }
        ok = bind_bytes(m_upsert, 1, key);
        if (const std::int32_t* i = std::get_if<std::int32_t>(&*value)) {
            ok = ok && sqlite3_bind_int(m_upsert, 2, kind_int) == SQLITE_OK &&
                 sqlite3_bind_int64(m_upsert, 3, *i) == SQLITE_OK;
        } else if (const float* f = std::get_if<float>(&*value)) {
            ok = ok && sqlite3_bind_int(m_upsert, 2, kind_float) == SQLITE_OK &&
                 sqlite3_bind_int64(m_upsert, 3, float_bits(*f)) == SQLITE_OK;
        } else {
            ok = ok && sqlite3_bind_int(m_upsert, 2, kind_string) == SQLITE_OK &&
                 bind_bytes(m_upsert, 3, std::get<std::string>(*value));
        }
        ok = ok && run(m_upsert);
    }
    ok = ok && run(m_commit);
    if (!ok) {
        // A failed statement or COMMIT leaves the transaction open; undo it so that the next
        // commit starts clean with the same pending changes.
        if (sqlite3_get_autocommit(m_db) == 0) run(m_rollback);
        sqlite3_reset(m_upsert);
        sqlite3_clear_bindings(m_upsert);
        return false;
    }
    return true;
}

std::unique_ptr<PreferenceStore> PreferenceStore::open_file(const std::string& path, Log& log) {
    if (path.empty()) {
        log.error("Preference store: no file name given");
        return nullptr;
    }
    std::string::size_type slash = path.find_last_of('/');
    std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash);
    if (!dir.empty() && !ensure_directory(dir)) {
        log.error("Preference store: cannot create the folder \"" + dir + "\" for \"" + path +
                  "\"");
        return nullptr;
    }
    SqliteBackend::Opened opened = SqliteBackend::open(path);
    if (!opened.backend && opened.failure == SqliteBackend::Failure::NotAStore) {
        std::string aside = move_store_aside(path);
        if (aside.empty()) {
            log.error("Preference store: \"" + path + "\" is not a readable store (" +
                      opened.reason + ") and could not be moved aside");
            return nullptr;
        }
        log.error("Preference store: \"" + path + "\" is not a readable store (" + opened.reason +
                  "); kept it as \"" + aside + "\" and started an empty store");
        opened = SqliteBackend::open(path);
    }
    if (!opened.backend) {
        log.error("Preference store: cannot use \"" + path + "\" (" + opened.reason + ")");
        return nullptr;
    }
    return std::make_unique<PreferenceStore>(std::move(opened.backend));
}

}  // namespace engine
