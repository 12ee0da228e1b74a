#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/history/AnswerHistory.h"
#include "engine/prefs/SqliteBackend.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The answer history's table in the preference store's SQLite file. Rows recorded during a
/// frame wait here and are written inside the store's next commit transaction (it is the
/// back end's companion); a commit that fails keeps them for the next one. The table keeps
/// the newest AnswerHistory::max_kept rows.
class SqliteHistory : public SqliteBackend::Companion {
  public:
    /// Prepares the table in the back end's file (created when missing) and joins the back
    /// end's saves. Returns nullptr, with the reason, when the table cannot be used.
    static std::unique_ptr<SqliteHistory> open(SqliteBackend& backend, std::string& reason);
    /// Leaves the back end's saves; the back end must still exist.
    ~SqliteHistory() override;
    SqliteHistory(const SqliteHistory&) = delete;
    SqliteHistory& operator=(const SqliteHistory&) = delete;

    /// Reads every row with its id, oldest first. Returns false, with the reason, when the table
    /// cannot be read (the rows read until then have been given).
    bool load(const std::function<void(std::int64_t, DateTime, const Answer&)>& row,
              std::string& reason);
    /// Queues a row for the next commit.
    void append(DateTime when, const Answer& answer);
    /// Queues the removal of every row (and drops the rows queued before it).
    void clear();

    /// The rows queued for the next commit.
    [[nodiscard]] std::size_t queued() const { return m_rows.size(); }
    /// Whether the next commit empties the table.
    [[nodiscard]] bool clearing() const { return m_clear; }

    [[nodiscard]] bool pending() const override { return m_clear || !m_rows.empty(); }
    bool write(sqlite3* db) override;
    void finished(bool committed) override;
    void release() override;
    /// Called by release() before the statements go (the history reads its unread rows).
    std::function<void()> before_release;

  private:
    explicit SqliteHistory(SqliteBackend& backend) : m_backend(&backend) {}
    /// Prepares the statements on the connection db, for the table's columns as they are, if
    /// they are not prepared on it already.
    bool prepare(sqlite3* db, std::string& reason);
    bool add_pace_column(sqlite3* db);
    void finalize();
    bool insert(const DateTime& when, const Answer& answer);

    SqliteBackend* m_backend;
    sqlite3* m_db = nullptr;  // the connection the statements are prepared on
    sqlite3_stmt* m_insert = nullptr;
    sqlite3_stmt* m_trim = nullptr;
    sqlite3_stmt* m_delete_all = nullptr;
    sqlite3_stmt* m_select_all = nullptr;
    std::vector<std::pair<DateTime, Answer>> m_rows;
    bool m_clear = false;
    // Rows in the table as of the last commit, and as the save in progress leaves it.
    std::int64_t m_count = 0;
    std::int64_t m_written_count = 0;
    std::int64_t m_trimmed = 0;
    // The file's ids reach so high that the rows are numbered afresh at the next write.
    bool m_renumber = false;
    bool m_has_pace = false;
    // The save in progress added the pace column.
    bool m_adding_pace = false;
};

}  // namespace engine
