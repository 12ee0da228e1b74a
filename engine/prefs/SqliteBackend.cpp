#include "engine/prefs/SqliteBackend.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <limits>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Numbers.h"
#include "engine/platform/Paths.h"
#include "engine/text/Utf8.h"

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

// Damage means the file itself is unreadable; anything else (locks, permissions, a full disk)
// is a condition of the moment, and a file must never be moved aside for it.
bool is_damage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string describe(sqlite3* db, int rc) {
    // The connection's message only while it still tells of rc: a rollback after the failure
    // leaves "not an error" there.
    const bool current = db != nullptr && sqlite3_extended_errcode(db) == rc;
    std::string text = current ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return text + " (code " + std::to_string(rc) + ")";
}

// A store's writes touch a handful of pages, and its reads run once when it opens: SQLite's
// default page cache of 2 MiB would only keep a long history's pages resident for nothing.
constexpr const char* kCacheSql = "PRAGMA cache_size=-256";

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

// Reads every row. A row whose value does not fit its kind (1.5 or 2^40 where a 32-bit
// integer belongs, an unknown kind, a key that is not text) is left out, so its key reads as
// absent, and named in unreadable; the file keeps it as it is until the game writes the key.
bool read_rows(sqlite3* db, sqlite3_stmt* stmt,
               std::map<std::string, PreferenceStore::Value, std::less<>>& out, std::string& reason,
               std::vector<std::string>* unreadable) {
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        int key_type = sqlite3_column_type(stmt, 0);
        int value_type = sqlite3_column_type(stmt, 2);
        sqlite3_int64 kind = sqlite3_column_int64(stmt, 1);
        std::string key = column_bytes(stmt, 0);
        sqlite3_int64 number = sqlite3_column_int64(stmt, 2);
        const bool text_key = key_type == SQLITE_BLOB || key_type == SQLITE_TEXT;
        if (text_key && kind == kind_int && value_type == SQLITE_INTEGER &&
            number >= std::numeric_limits<std::int32_t>::min() &&
            number <= std::numeric_limits<std::int32_t>::max()) {
            out.emplace(std::move(key), static_cast<std::int32_t>(number));
        } else if (text_key && kind == kind_float && value_type == SQLITE_INTEGER && number >= 0 &&
                   number <= std::numeric_limits<std::uint32_t>::max()) {
            out.emplace(std::move(key), float_from_bits(static_cast<std::uint32_t>(number)));
        } else if (text_key && kind == kind_string &&
                   (value_type == SQLITE_BLOB || value_type == SQLITE_TEXT)) {
            out.emplace(std::move(key), column_bytes(stmt, 2));
        } else if (unreadable != nullptr) {
            unreadable->push_back(printable_bytes(key));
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

namespace {

using Problem = PreferenceStore::Problem;

// What keeps a write from landing, from an SQLite result and the system error behind it.
Problem classify(sqlite3* db, int rc) {
    const int primary = rc & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return Problem::Locked;
    if (primary == SQLITE_FULL) return Problem::DiskFull;
    if (primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM ||
        primary == SQLITE_AUTH) {
        return Problem::ReadOnly;
    }
    if (primary == SQLITE_IOERR) {
        const int error = db != nullptr ? sqlite3_system_errno(db) : 0;
        if (error == ENOSPC || error == EDQUOT) return Problem::DiskFull;
        if (error == EROFS || error == EACCES || error == EPERM) return Problem::ReadOnly;
    }
    return Problem::Failed;
}

// Problems that leave a file readable but not writable for now.
bool cannot_write(Problem problem) {
    return problem == Problem::ReadOnly || problem == Problem::DiskFull;
}

std::string folder_of(const std::string& path) {
    const std::string::size_type slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Why path cannot be written, in plain words.
std::string read_only_reason(const std::string& path) {
    const std::string dir = folder_of(path);
    struct statvfs fs {};
    if (statvfs(dir.c_str(), &fs) == 0 && (fs.f_flag & ST_RDONLY) != 0) {
        return "the file system is read-only";
    }
    if (exists(path) && access(path.c_str(), W_OK) != 0) return "the file is read-only";
    if (access(dir.c_str(), W_OK) != 0) return "the folder is read-only";
    return "it cannot be written";
}

std::string problem_words(Problem problem, const std::string& path, const std::string& detail) {
    switch (problem) {
        case Problem::None:
            return std::string();
        case Problem::Locked:
            return "another program is using it";
        case Problem::ReadOnly:
            return read_only_reason(path);
        case Problem::DiskFull:
            return "the disk is full";
        case Problem::NoFile:
        case Problem::Failed:
            break;
    }
    return detail;
}

// A file URI for path, for the immutable read-only open.
std::string file_uri(const std::string& path) {
    std::string out = "file:";
    const char* hex = "0123456789ABCDEF";
    for (unsigned char c : path) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '/' || c == '-' || c == '_' || c == '.' ||
                           c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out + "?immutable=1";
}

// Creates the schema in a new or empty file. Two copies may start on the same new file at
// once: the count is taken again under the write lock, so only the first creates it.
int create_schema_once(sqlite3* db) {
    int rc = exec(db, "BEGIN IMMEDIATE");
    int objects = 0;
    if (rc == SQLITE_OK) rc = count_objects(db, objects);
    if (rc == SQLITE_OK && objects == 0) {
        rc = exec(db, create_schema_sql);
        if (rc == SQLITE_OK) {
            Statement insert;
            rc = sqlite3_prepare_v2(db, "INSERT INTO schema(version) VALUES(?1)", -1, &insert.stmt,
                                    nullptr);
            if (rc == SQLITE_OK)
                rc = sqlite3_bind_int(insert.stmt, 1, SqliteBackend::schema_version);
            if (rc == SQLITE_OK) rc = sqlite3_step(insert.stmt);
            if (rc == SQLITE_DONE) rc = SQLITE_OK;
        }
    }
    if (rc == SQLITE_OK) rc = exec(db, "COMMIT");
    if (rc != SQLITE_OK && sqlite3_get_autocommit(db) == 0) exec(db, "ROLLBACK");
    return rc;
}

// The journal mode can only change while no other connection reads, and SQLite does not
// wait for that by itself: two copies starting together try again until the lock wait ends.
int use_wal(sqlite3* db, int wait_ms) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_ms);
    while (true) {
        Statement mode;
        int rc = sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &mode.stmt, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_step(mode.stmt);
        if (rc == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(mode.stmt, 0);
            const std::string now = text != nullptr ? reinterpret_cast<const char*>(text) : "";
            // A file that cannot be written keeps its mode and says which it has.
            return now == "wal" ? SQLITE_OK : SQLITE_READONLY;
        }
        if (classify(db, rc) != Problem::Locked || std::chrono::steady_clock::now() >= deadline) {
            return rc;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// The steps that make an open connection ready to write: WAL, sync mode, and one empty write
// transaction that proves now, not at the first commit, that the file and its WAL can be
// written.
int make_writable(sqlite3* db, int wait_ms, const char*& step) {
    step = "cannot set the journal mode";
    int rc = use_wal(db, wait_ms);
    if (rc == SQLITE_OK) {
        step = "cannot set the sync mode";
        rc = exec(db, "PRAGMA synchronous=NORMAL");
    }
    if (rc == SQLITE_OK) {
        step = "cannot write";
        rc = exec(db, "BEGIN IMMEDIATE");
        if (rc == SQLITE_OK) rc = exec(db, "COMMIT");
        if (rc != SQLITE_OK && sqlite3_get_autocommit(db) == 0) exec(db, "ROLLBACK");
    }
    return rc;
}

// Reads and checks every row (the integrity, the schema, the values). Only reads, so a bad
// file stays as it was. On failure, damage tells whether the file itself is unreadable.
bool read_store(sqlite3* db, int objects,
                std::map<std::string, PreferenceStore::Value, std::less<>>& rows,
                std::vector<std::string>& unreadable, std::string& problem, bool& damage) {
    int rc = check_integrity(db, problem);
    if (rc != SQLITE_OK) {
        problem = "cannot check: " + describe(db, rc);
        damage = is_damage(rc);
        return false;
    }
    damage = true;
    if (!problem.empty()) return false;
    if (objects == 0) return true;
    if (!schema_readable(db, problem)) return false;
    Statement select;
    rc = sqlite3_prepare_v2(db, select_all_sql, -1, &select.stmt, nullptr);
    if (rc != SQLITE_OK) {
        problem = "cannot read the values: " + describe(db, rc);
        return false;
    }
    return read_rows(db, select.stmt, rows, problem, &unreadable);
}

}  // namespace

SqliteBackend::Opened SqliteBackend::open_read_only(const std::string& path, const std::string& why,
                                                    int lock_wait_ms, Problem cause) {
    if (!exists(path)) return fail(Failure::CannotWrite, why);
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_EXRESCODE, nullptr);
    int objects = 0;
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, lock_wait_ms);
        exec(db, kCacheSql);
        rc = count_objects(db, objects);
    }
    if (rc != SQLITE_OK && !is_damage(rc) && cannot_write(classify(db, rc))) {
        // A WAL file in a place where its shared-memory file cannot be made (read-only, or no
        // space for it): read the file as it stands (a store closed cleanly keeps nothing in
        // its WAL).
        close_untouched(db);
        db = nullptr;
        rc = sqlite3_open_v2(file_uri(path).c_str(), &db,
                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_EXRESCODE,
                             nullptr);
        if (rc == SQLITE_OK) exec(db, kCacheSql);
        if (rc == SQLITE_OK) rc = count_objects(db, objects);
    }
    if (rc != SQLITE_OK) {
        Opened opened = fail_rc(db, rc, "cannot read");
        close_untouched(db);
        return opened;
    }
    std::map<std::string, PreferenceStore::Value, std::less<>> rows;
    std::vector<std::string> unreadable;
    std::string problem;
    bool damage = false;
    if (!read_store(db, objects, rows, unreadable, problem, damage)) {
        close_untouched(db);
        return fail(damage ? Failure::NotAStore : Failure::CannotWrite, problem);
    }
    std::unique_ptr<SqliteBackend> backend(new SqliteBackend(db, path));
    if (!backend->prepare_statements(problem)) return fail(Failure::CannotWrite, problem);
    backend->m_loaded = std::move(rows);
    backend->m_unreadable = std::move(unreadable);
    backend->m_full_wait = backend->m_lock_wait = lock_wait_ms;
    backend->m_read_only = true;
    backend->m_problem = cause;
    backend->m_problem_text = why;
    Opened opened;
    opened.backend = std::move(backend);
    return opened;
}

SqliteBackend::Opened SqliteBackend::open_for_reading(const std::string& path, int lock_wait_ms) {
    Opened opened =
        open_read_only(path, "opened for reading only", lock_wait_ms, Problem::ReadOnly);
    // Reading only: the saves must not try to open the file for writing.
    if (opened.backend) opened.backend->m_reading_only = true;
    return opened;
}

SqliteBackend::Opened SqliteBackend::open(const std::string& path, int lock_wait_ms) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE,
                             nullptr);
    // SQLite quietly opens a write-protected file read-only; such a store is read, not written.
    if (rc != SQLITE_OK || sqlite3_db_readonly(db, "main") == 1) {
        const std::string why =
            rc != SQLITE_OK ? "cannot open: " + describe(db, rc) : read_only_reason(path);
        sqlite3_close(db);
        return open_read_only(path, why, lock_wait_ms, Problem::ReadOnly);
    }
    sqlite3_busy_timeout(db, lock_wait_ms);
    exec(db, kCacheSql);

    int objects = 0;
    rc = count_objects(db, objects);
    if (rc == SQLITE_OK && objects == 0) {
        // Nothing is written to a file that fails its check.
        std::string damage;
        rc = check_integrity(db, damage);
        if (rc == SQLITE_OK && !damage.empty()) {
            close_untouched(db);
            return fail(Failure::NotAStore, damage);
        }
    }
    if (rc == SQLITE_OK && objects == 0) {
        rc = create_schema_once(db);
        if (rc == SQLITE_OK) rc = count_objects(db, objects);
        if (rc != SQLITE_OK && !is_damage(rc)) {
            Opened opened = fail_rc(db, rc, "cannot create the schema");
            const Problem now = classify(db, rc);
            sqlite3_close(db);
            if (cannot_write(now)) return open_read_only(path, opened.reason, lock_wait_ms, now);
            return opened;
        }
    }
    if (rc != SQLITE_OK) {
        // A full disk at start can still be read as a read-only place is.
        Opened opened = fail_rc(db, rc, "cannot read");
        const Problem now = is_damage(rc) ? Problem::Failed : classify(db, rc);
        close_untouched(db);
        if (cannot_write(now)) return open_read_only(path, opened.reason, lock_wait_ms, now);
        return opened;
    }
    std::map<std::string, PreferenceStore::Value, std::less<>> rows;
    std::vector<std::string> unreadable;
    std::string problem;
    bool damage = false;
    if (!read_store(db, objects, rows, unreadable, problem, damage)) {
        close_untouched(db);
        return fail(damage ? Failure::NotAStore : Failure::CannotWrite, problem);
    }

    // The keys are read: from here on a file that cannot be written is still a store to play
    // with, and its changes wait for the file.
    const char* step = nullptr;
    rc = make_writable(db, lock_wait_ms, step);
    const Problem problem_now = rc == SQLITE_OK ? Problem::None : classify(db, rc);
    if (problem_now == Problem::ReadOnly) {
        sqlite3_close(db);
        return open_read_only(path, std::string(step) + ": " + describe(nullptr, rc), lock_wait_ms,
                              Problem::ReadOnly);
    }
    std::unique_ptr<SqliteBackend> backend(new SqliteBackend(db, path));
    if (!backend->prepare_statements(problem)) return fail(Failure::CannotWrite, problem);
    backend->m_loaded = std::move(rows);
    backend->m_unreadable = std::move(unreadable);
    backend->m_full_wait = backend->m_lock_wait = lock_wait_ms;
    if (rc != SQLITE_OK) {
        backend->note_failure(rc, step);
        // The open waited for the lock already; the first frames need not wait again.
        if (backend->m_problem == Problem::Locked) backend->m_lock_wait = retry_lock_wait_ms;
    }
    Opened opened;
    opened.backend = std::move(backend);
    return opened;
}

SqliteBackend::~SqliteBackend() {
    finalize_statements();
    sqlite3_close(m_db);
}

void SqliteBackend::finalize_statements() {
    for (sqlite3_stmt** stmt :
         {&m_begin, &m_commit, &m_rollback, &m_upsert, &m_delete, &m_delete_all, &m_select_all}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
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
    if (m_db == nullptr || !read_rows(m_db, m_select_all, rows, reason, nullptr)) rows.clear();
    return rows;
}

int SqliteBackend::run(sqlite3_stmt* stmt) {
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc == SQLITE_ROW ? SQLITE_DONE : rc;
}

void SqliteBackend::note_failure(int rc, const std::string& what) {
    m_problem = classify(m_db, rc);
    m_problem_text = what + ": " + describe(m_db, rc);
}

std::string SqliteBackend::problem_text() const {
    if (m_problem == Problem::None) return std::string();
    const std::string words = problem_words(m_problem, m_path, m_problem_text);
    std::string text = "\"" + m_path + "\" cannot be written: " + words;
    if (!m_problem_text.empty() && m_problem_text != words) text += " (" + m_problem_text + ")";
    return text;
}

void SqliteBackend::set_lock_wait(int milliseconds) {
    m_lock_wait = milliseconds < 0 ? 0 : milliseconds;
}

bool SqliteBackend::try_writable() {
    // The keys are in memory already. The read-only connection goes first: connections of one
    // process share the file's shared-memory index, and one opened read-only would keep the
    // new connection from writing.
    if (m_db != nullptr) {
        finalize_statements();
        if (m_companion != nullptr) m_companion->release();
        sqlite3_close(m_db);
        m_db = nullptr;
    }
    // SQLite gave the WAL and shared-memory files it made while reading the store's
    // permissions of that time: when the store may be written now, so may the files this
    // program made for it.
    struct stat store_info {};
    if (stat(m_path.c_str(), &store_info) == 0 && access(m_path.c_str(), W_OK) == 0) {
        for (const char* suffix : {"-wal", "-shm"}) {
            const std::string side = m_path + suffix;
            struct stat info {};
            if (stat(side.c_str(), &info) == 0 && info.st_uid == geteuid() &&
                (info.st_mode & 0777) != (store_info.st_mode & 0777)) {
                chmod(side.c_str(), store_info.st_mode & 0777);
            }
        }
    }
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(m_path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_EXRESCODE,
                             nullptr);
    if (rc != SQLITE_OK || sqlite3_db_readonly(db, "main") == 1) {
        sqlite3_close(db);
        return false;
    }
    sqlite3_busy_timeout(db, m_lock_wait);
    exec(db, kCacheSql);
    const char* step = nullptr;
    rc = make_writable(db, m_lock_wait, step);
    if (rc != SQLITE_OK) {
        // Still read-only, or now full or locked: the old connection keeps reading.
        const Problem now = classify(db, rc);
        sqlite3_close(db);
        if (now != Problem::ReadOnly) {
            m_problem = now;
            m_problem_text = std::string(step) + ": " + sqlite3_errstr(rc);
        }
        return false;
    }
    m_db = db;
    std::string reason;
    if (!prepare_statements(reason)) {
        m_problem = Problem::Failed;
        m_problem_text = reason;
        return false;
    }
    m_read_only = false;
    return true;
}

bool SqliteBackend::transaction(const std::function<bool()>& write_rows) {
    int rc = run(m_begin);
    if (rc != SQLITE_DONE) {
        note_failure(rc, "cannot begin a commit");
        return false;
    }
    m_last_rc = SQLITE_DONE;
    bool ok = write_rows();
    if (ok) {
        rc = run(m_commit);
        ok = rc == SQLITE_DONE;
        if (!ok) m_last_rc = rc;
    }
    if (!ok) {
        note_failure(m_last_rc, "cannot commit");
        // A failed statement or COMMIT leaves the transaction open; undo it so that the next
        // commit starts clean with the same pending changes.
        if (sqlite3_get_autocommit(m_db) == 0) run(m_rollback);
    }
    return ok;
}

bool SqliteBackend::write_prefs(bool clear_first, const Changes& changes) {
    auto step = [this](sqlite3_stmt* stmt) {
        m_last_rc = run(stmt);
        return m_last_rc == SQLITE_DONE;
    };
    bool ok = !clear_first || step(m_delete_all);
    for (auto it = changes.begin(); ok && it != changes.end(); ++it) {
        const std::string& key = it->first;
        const std::optional<PreferenceStore::Value>& value = it->second;
        if (!value) {
            ok = bind_bytes(m_delete, 1, key) && step(m_delete);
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
        ok = ok && step(m_upsert);
    }
    if (!ok) {
        sqlite3_reset(m_upsert);
        sqlite3_clear_bindings(m_upsert);
        if (m_last_rc == SQLITE_DONE) m_last_rc = sqlite3_errcode(m_db);
    }
    return ok;
}

bool SqliteBackend::save(bool clear_first, const Changes& changes) {
    if (m_reading_only) return false;
    if (m_read_only && !try_writable()) return false;
    sqlite3_busy_timeout(m_db, m_lock_wait);
    // A companion's rows (another table of the same file) go into the same transaction.
    const bool ok = transaction([&] {
        return write_prefs(clear_first, changes) &&
               (m_companion == nullptr || m_companion->write(m_db));
    });
    if (m_companion != nullptr) m_companion->finished(ok);
    if (ok) {
        m_problem = Problem::None;
        m_problem_text.clear();
        m_lock_wait = m_full_wait;
    } else if (m_problem == Problem::Locked) {
        m_lock_wait = retry_lock_wait_ms;
    }
    return ok;
}

std::unique_ptr<PreferenceStore> PreferenceStore::open_file_for_reading(const std::string& path,
                                                                        Log& log) {
    SqliteBackend::Opened opened = SqliteBackend::open_for_reading(path);
    if (!opened.backend) {
        log.error("Preference store: cannot read \"" + path + "\" (" + opened.reason + ")");
        return nullptr;
    }
    return std::make_unique<PreferenceStore>(std::move(opened.backend));
}

std::unique_ptr<PreferenceStore> PreferenceStore::open_file(const std::string& path, Log& log,
                                                            int lock_wait_ms) {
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
    // A link the family made to their store is followed; one that leads nowhere would have
    // SQLite create a store wherever it points, so nothing is written through it.
    struct stat link_info {};
    struct stat target_info {};
    if (lstat(path.c_str(), &link_info) == 0 && S_ISLNK(link_info.st_mode) &&
        stat(path.c_str(), &target_info) != 0) {
        log.error("Preference store: \"" + path +
                  "\" is a link to a file that does not exist; nothing is written through it");
        return nullptr;
    }
    SqliteBackend::Opened opened = SqliteBackend::open(path, lock_wait_ms);
    if (!opened.backend && opened.failure == SqliteBackend::Failure::NotAStore) {
        std::string aside = move_store_aside(path);
        if (aside.empty()) {
            log.error("Preference store: \"" + path + "\" is not a readable store (" +
                      opened.reason + ") and could not be moved aside");
            return nullptr;
        }
        log.error("Preference store: \"" + path + "\" is not a readable store (" + opened.reason +
                  "); kept it as \"" + aside + "\" and started an empty store");
        opened = SqliteBackend::open(path, lock_wait_ms);
    }
    if (!opened.backend) {
        log.error("Preference store: cannot use \"" + path + "\" (" + opened.reason + ")");
        return nullptr;
    }
    const std::vector<std::string>& unreadable = opened.backend->unreadable_keys();
    if (!unreadable.empty()) {
        std::string names;
        constexpr std::size_t shown = 8;
        for (std::size_t i = 0; i < unreadable.size() && i < shown; ++i) {
            names += (i > 0 ? ", " : "") + unreadable[i];
        }
        if (unreadable.size() > shown) names += ", ...";
        log.error("Preference store: " + std::to_string(unreadable.size()) +
                  (unreadable.size() == 1 ? " key" : " keys") + " in \"" + path +
                  "\" hold a value of the wrong type (" + names +
                  "); they read as absent and are kept as they are until the game writes them");
    }
    if (opened.backend->problem() == Problem::ReadOnly) {
        log.error("Preference store: " + opened.backend->problem_text() +
                  "; the progress in it is shown, and changes are kept until it can be written");
    } else if (opened.backend->problem() != Problem::None) {
        log.error("Preference store: " + opened.backend->problem_text() +
                  "; changes are kept until it can be written");
    }
    return std::make_unique<PreferenceStore>(std::move(opened.backend));
}

}  // namespace engine
