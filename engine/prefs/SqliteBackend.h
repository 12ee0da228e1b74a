#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/prefs/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// Keeps the preference store in one SQLite file (WAL journal, synchronous=NORMAL), so that a
/// crash loses at most the commit in progress. Keys and strings are stored as BLOBs, byte for
/// byte; floats as their 32-bit pattern so they read back bit-exact.
class SqliteBackend : public PreferenceStore::Backend {
  public:
    /// Why open() gave no back end.
    enum class Failure {
        /// The file exists but is not a store this version can read (garbage, truncated,
        /// damaged, another schema). Moving it aside and opening again gives a fresh store.
        NotAStore,
        /// No store can be written at the path (directory or file not writable).
        CannotWrite,
    };

    struct Opened {
        std::unique_ptr<SqliteBackend> backend;
        Failure failure = Failure::CannotWrite;
        /// What went wrong, for the log.
        std::string reason;
    };

    /// Opens the store file at path, creating it (and its schema) when missing or empty. Reads
    /// and checks every row now, so a damaged file is found before the game uses it.
    static Opened open(const std::string& path);

    ~SqliteBackend() override;
    SqliteBackend(const SqliteBackend&) = delete;
    SqliteBackend& operator=(const SqliteBackend&) = delete;

    std::map<std::string, PreferenceStore::Value, std::less<>> load() override;
    bool save(bool clear_first,
              const std::map<std::string, std::optional<PreferenceStore::Value>, std::less<>>&
                  changes) override;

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
    };
    /// Joins a companion to the saves (nullptr detaches it); it must outlive the back end or
    /// be detached first.
    void set_companion(Companion* companion) { m_companion = companion; }
    /// The open database, for a companion to prepare its statements on.
    [[nodiscard]] sqlite3* handle() const { return m_db; }
    [[nodiscard]] bool pending() const override {
        return m_companion != nullptr && m_companion->pending();
    }

    /// The schema version this build writes and reads.
    static constexpr int schema_version = 1;

  private:
    explicit SqliteBackend(sqlite3* db) : m_db(db) {}
    bool prepare_statements(std::string& reason);
    bool run(sqlite3_stmt* stmt);

    sqlite3* m_db = nullptr;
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
};

/// Moves a store file that cannot be read (and its WAL and shared-memory files) to
/// "<path>.broken-<n>" with the first free n, never replacing an existing file. Returns the new
/// path, or an empty string when the file could not be moved.
std::string move_store_aside(const std::string& path);

}  // namespace engine
