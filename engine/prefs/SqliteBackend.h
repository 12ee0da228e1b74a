#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// Keeps the preference store in one SQLite file (WAL journal, synchronous=NORMAL), so that a
/// crash loses at most the commit in progress. Keys and strings are stored as BLOBs, byte for
/// byte; floats as their 32-bit pattern so they read back bit-exact.
///
/// Another program's lock is waited for (a few seconds at open and at a commit; after a commit
/// that gave up, later tries wait only briefly, so frames do not stall while it lasts). A file
/// that can be read but not written (read-only file, folder or file system) is opened
/// read-only: its keys are read, and every save first tries to open it for writing again, so
/// pending changes land once it can be written. A full disk keeps the changes pending too.
class SqliteBackend : public PreferenceStore::Backend {
  public:
    /// Why open() gave no back end.
    enum class Failure {
        /// The file exists but is not a store this version can read (garbage, truncated,
        /// damaged, another schema). Moving it aside and opening again gives a fresh store.
        NotAStore,
        /// No store can be made or read at the path (a missing folder that cannot be made, a
        /// read-only place without a file, a file locked against reading).
        CannotWrite,
    };

    /// How long later tries wait while a commit keeps finding the lock taken.
    static constexpr int retry_lock_wait_ms = 20;

    struct Opened {
        std::unique_ptr<SqliteBackend> backend;
        Failure failure = Failure::CannotWrite;
        /// What went wrong, for the log.
        std::string reason;
    };

    /// Opens the store file at path, creating it (and its schema) when missing or empty. Reads
    /// and checks every row now, so a damaged file is found before the game uses it.
    /// lock_wait_ms: how long a lock held by another program is waited for, at open and at
    /// each commit.
    static Opened open(const std::string& path,
                       int lock_wait_ms = PreferenceStore::default_lock_wait_ms);

    /// Opens an existing store file for reading only (an export): nothing in or next to it is
    /// changed or moved, whatever it holds, and its saves fail.
    static Opened open_for_reading(const std::string& path,
                                   int lock_wait_ms = PreferenceStore::default_lock_wait_ms);

    ~SqliteBackend() override;
    SqliteBackend(const SqliteBackend&) = delete;
    SqliteBackend& operator=(const SqliteBackend&) = delete;

    using Changes = std::map<std::string, std::optional<PreferenceStore::Value>, std::less<>>;

    std::map<std::string, PreferenceStore::Value, std::less<>> load() override;
    bool save(bool clear_first, const Changes& changes) override;
    [[nodiscard]] PreferenceStore::Problem problem() const override { return m_problem; }
    [[nodiscard]] std::string problem_text() const override;
    void set_lock_wait(int milliseconds) override;

    /// Writes to a table of its own in the same file that join every save's transaction, so
    /// the file never holds the one without the other (the answer history).
    class Companion {
      public:
        virtual ~Companion() = default;
        /// Whether it has writes waiting for the next save.
        [[nodiscard]] virtual bool pending() const = 0;
        /// Writes them inside the save's open transaction; false rolls the whole save back.
        virtual bool write(sqlite3* db) = 0;
        /// The save's transaction was committed (true) or rolled back (false).
        virtual void finished(bool committed) = 0;
        /// The back end's connection is about to close (it reopens the file for writing):
        /// whatever was prepared on it goes, to be prepared again on the next connection.
        virtual void release() {}
    };
    /// Joins a companion to the saves (nullptr detaches it); it must outlive the back end or
    /// be detached first.
    void set_companion(Companion* companion) { m_companion = companion; }
    /// The open database, for a companion to prepare its statements on.
    [[nodiscard]] sqlite3* handle() const { return m_db; }
    [[nodiscard]] bool pending() const override {
        return m_companion != nullptr && m_companion->pending();
    }

    /// The keys whose stored values did not fit their kind at open (as they may stand in a
    /// log line): they read as absent, and the file keeps them until the game writes them.
    [[nodiscard]] const std::vector<std::string>& unreadable_keys() const { return m_unreadable; }

    /// The schema version this build writes and reads.
    static constexpr int schema_version = 1;

  private:
    SqliteBackend(sqlite3* db, std::string path) : m_db(db), m_path(std::move(path)) {}
    /// Opens a file that cannot be written for reading only; why and cause tell what
    /// writing found (a read-only place, a full disk).
    static Opened open_read_only(const std::string& path, const std::string& why, int lock_wait_ms,
                                 PreferenceStore::Problem cause);
    bool prepare_statements(std::string& reason);
    void finalize_statements();
    /// Steps stmt once and resets it: SQLITE_DONE on success (a row counts as done).
    int run(sqlite3_stmt* stmt);
    /// Runs write_rows inside one write transaction; records the problem when it fails.
    bool transaction(const std::function<bool()>& write_rows);
    bool write_prefs(bool clear_first, const Changes& changes);
    /// A read-only store tries to open its file for writing again; true when it now can.
    bool try_writable();
    /// Takes the outcome of a failed SQLite call as the current problem.
    void note_failure(int rc, const std::string& what);

    sqlite3* m_db = nullptr;
    std::string m_path;
    bool m_read_only = false;
    bool m_reading_only = false;
    PreferenceStore::Problem m_problem = PreferenceStore::Problem::None;
    std::string m_problem_text;
    int m_full_wait = PreferenceStore::default_lock_wait_ms;
    int m_lock_wait = PreferenceStore::default_lock_wait_ms;
    int m_last_rc = 0;
    sqlite3_stmt* m_begin = nullptr;
    sqlite3_stmt* m_commit = nullptr;
    sqlite3_stmt* m_rollback = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
    sqlite3_stmt* m_delete = nullptr;
    sqlite3_stmt* m_delete_all = nullptr;
    sqlite3_stmt* m_select_all = nullptr;
    Companion* m_companion = nullptr;
    /// The rows read while checking the file at open, handed out by the first load().
    std::optional<std::map<std::string, PreferenceStore::Value, std::less<>>> m_loaded;
    std::vector<std::string> m_unreadable;
};

/// Moves a store file that cannot be read (and its WAL and shared-memory files) to
/// "<path>.broken-<n>" with the first free n, never replacing an existing file. Returns the new
/// path, or an empty string when the file could not be moved.
std::string move_store_aside(const std::string& path);

}  // namespace engine
