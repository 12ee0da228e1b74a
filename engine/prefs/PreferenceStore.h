#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/prefs/StoreLock.h"

namespace engine {

class Log;

/// A typed key-value store: 32-bit integers, 32-bit floats and strings under string keys.
/// Keys and strings are kept byte for byte (any bytes, the empty key included). An absent key,
/// or a key read with another type than it holds, reads 0, 0.0 or "". Writes are visible at
/// once; a persistent store writes them to its file at commit().
class PreferenceStore {
  public:
    using Value = std::variant<std::int32_t, float, std::string>;
    enum class Type { Int, Float, String };

    /// Why writes do not reach the file at the moment.
    enum class Problem {
        None,
        /// Another program holds the file's lock; writes land once it lets go.
        Locked,
        /// The file, its folder or its file system cannot be written (the file is still read).
        ReadOnly,
        /// No space is left on the disk.
        DiskFull,
        /// There is no file at all: progress lives in memory only.
        NoFile,
        /// Any other failure.
        Failed,
    };

    /// Persists the changes of one commit (the file back end; the memory store has none).
    class Backend {
      public:
        virtual ~Backend() = default;
        /// Every stored key with its value.
        virtual std::map<std::string, Value, std::less<>> load() = 0;
        /// Writes changed keys (a value) and removed keys (nullopt); clear_first removes every
        /// key before them. Returns false when the write failed.
        virtual bool save(
            bool clear_first,
            const std::map<std::string, std::optional<Value>, std::less<>>& changes) = 0;
        /// Whether the back end holds writes of its own (rows of another table in the same
        /// file) that the next commit must save even when no key changed.
        [[nodiscard]] virtual bool pending() const { return false; }
        /// Why the last save failed, or why no save can succeed now; None when writing works.
        [[nodiscard]] virtual Problem problem() const { return Problem::None; }
        /// The problem in words for the log, with the file's name.
        [[nodiscard]] virtual std::string problem_text() const { return std::string(); }
        /// How long saves wait for a lock another program holds, in milliseconds.
        virtual void set_lock_wait(int milliseconds) { (void)milliseconds; }
    };

    /// Keeps the end-of-frame commit back while one game action that spans frames is under way
    /// (a won run from its last answer to the stored experience), so that all its writes
    /// reach the file in one commit or not at all. Obtained from hold(); released by
    /// release() or when it is destroyed, so a hold kept by a component ends with its scene
    /// at the latest. A hold may carry a finisher: what writes the rest of the step at once,
    /// so that the store holds it whole (the values its last frame would leave). Commits made
    /// on purpose (application pause, quit) and the end of a scene run the finishers first
    /// (finish_holds()); the hold stays open, later writes of the step wait again. A step
    /// without a finisher keeps every change back from a commit made on purpose, so the file
    /// gets the whole step or none of it.
    class Hold {
      public:
        Hold() = default;
        Hold(Hold&& other) noexcept;
        Hold& operator=(Hold&& other) noexcept;
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold() { release(); }
        /// Ends the hold (again is harmless).
        void release();
        /// Whether the hold is open (not released, its store still there).
        [[nodiscard]] bool active() const;

      private:
        friend class PreferenceStore;
        struct State {
            // Every open hold by its id, with its finisher (empty when it has none).
            std::map<int, std::function<void()>> open;
            int next_id = 0;
        };
        Hold(const std::shared_ptr<State>& state, std::function<void()> finish);
        // Weak, so a hold that outlives its store (a replaced store) releases nothing.
        std::weak_ptr<State> m_state;
        int m_id = -1;
    };

    /// A store that lives in memory only.
    PreferenceStore() = default;
    /// A store backed by a persistent back end, loaded from it now.
    explicit PreferenceStore(std::unique_ptr<Backend> backend);
    /// A persistent store commits writes still pending, so a regular quit loses nothing.
    ~PreferenceStore();

    /// Opens (or creates) the SQLite store file at path. A file that is not a readable store
    /// is moved aside to "<path>.broken-<n>" (kept, never deleted), an error line is logged and
    /// an empty store is used. Returns nullptr (with an error line) only when no file can be
    /// created at path at all.
    ///
    /// A lock held by another program is waited for up to lock_wait_ms at open and at each
    /// commit. A file that can be read but not written is opened read-only (problem()
    /// tells why; the changes wait until it can be written), with one error line.
    static std::unique_ptr<PreferenceStore> open_file(const std::string& path, Log& log,
                                                      int lock_wait_ms = default_lock_wait_ms);
    /// Opens an existing store file to read it only (an export): a damaged file is not moved
    /// aside, nothing is created, and no change is ever written. Returns nullptr (with an
    /// error line) when it cannot be read.
    static std::unique_ptr<PreferenceStore> open_file_for_reading(const std::string& path,
                                                                  Log& log);
    /// A few seconds: another program's commit is over long before, a stuck one is not.
    static constexpr int default_lock_wait_ms = 3000;
    /// How long the last commit at quit keeps trying while another program holds the lock.
    static constexpr double quit_wait_seconds = 5.0;

    [[nodiscard]] std::int32_t get_int(std::string_view key) const;
    [[nodiscard]] float get_float(std::string_view key) const;
    [[nodiscard]] std::string get_string(std::string_view key) const;
    void set_int(std::string_view key, std::int32_t v);
    void set_float(std::string_view key, float v);
    void set_string(std::string_view key, std::string v);
    /// Called with the key after every write that changes a value, and after remove(); with
    /// an empty key after clear() (every key may have changed).
    void on_change(std::function<void(std::string_view key)> listener) {
        m_on_change = std::move(listener);
    }

    [[nodiscard]] bool has(std::string_view key) const;
    [[nodiscard]] std::optional<Type> type(std::string_view key) const;
    [[nodiscard]] const Value* find(std::string_view key) const;
    /// Removes one key.
    void remove(std::string_view key);
    /// Removes every key.
    void clear();
    /// Every key in byte order.
    [[nodiscard]] std::vector<std::string> keys() const;
    [[nodiscard]] std::size_t size() const { return m_values.size(); }

    /// Opens a hold (see Hold); the store is held while any hold is active. finish, when
    /// given, writes what the step still lacks, so that it can end at once.
    [[nodiscard]] Hold hold(std::function<void()> finish = nullptr);
    /// Whether a hold asks the end-of-frame commit to wait.
    [[nodiscard]] bool held() const { return !m_holds->open.empty(); }
    /// Runs the finisher of every open hold that has one (a pause, a quit, the end of a
    /// scene). Returns whether the store may be committed now: no open hold lacks a finisher.
    bool finish_holds();

    /// Whether there are writes not yet committed.
    [[nodiscard]] bool dirty() const {
        return m_clear_pending || !m_changes.empty() || (m_backend && m_backend->pending());
    }
    /// Writes pending changes to the back end in one transaction. Returns false when the
    /// back end failed (the changes stay pending and are tried again at the next commit).
    bool commit();
    /// Commits, and while another program's lock is in the way tries again for up to
    /// `seconds` (at quit: the last writes are worth a short wait). Returns whether the
    /// changes reached the file.
    bool commit_within(double seconds);
    /// The last commit before the program ends, trying for up to `seconds` while the file is
    /// locked. Returns an empty text when every change reached the file, otherwise one line
    /// that says what was not saved and why (and forgets those changes).
    [[nodiscard]] std::string commit_at_quit(double seconds = quit_wait_seconds);
    /// Drops the pending changes from the commit (kept in memory): at quit, after telling
    /// what could not be saved, so no later commit waits again.
    void forget_pending();
    /// The keys with changes not yet in the file, in byte order (a pending delete-all is not
    /// a key).
    [[nodiscard]] std::vector<std::string> pending_keys() const;
    [[nodiscard]] bool persistent() const { return m_backend != nullptr; }
    /// The persistent back end, or nullptr for a memory store (other tables of the same file
    /// join its commits through it).
    [[nodiscard]] Backend* backend() const { return m_backend.get(); }

    /// Why writes do not reach the file now (None for a working store and for a memory store
    /// that is meant to be one).
    [[nodiscard]] Problem problem() const;
    /// The problem in words, for the log.
    [[nodiscard]] std::string problem_text() const;
    /// Keeps the lock against a second copy until the file's connection has closed (when the
    /// store goes), so closing the lock never ends the connection's own locks.
    void keep_lock(std::unique_ptr<StoreLock> lock) { m_lock = std::move(lock); }

    /// Marks a memory store as the stand-in for a file that could not be made.
    void set_no_file(std::string why);

    /// What the player is being told about a problem: the screens share it, so a notice goes
    /// on across a scene switch and each kind of problem is told once a session.
    struct Notice {
        Problem problem = Problem::None;
        /// Seconds the notice is still shown.
        float seconds_left = 0.0f;
    };
    [[nodiscard]] Notice& notice() { return m_notice; }
    /// True the first time it is asked for a kind of problem, false after.
    bool first_time_told(Problem problem);
    /// Whether first_time_told was asked for this kind of problem (without asking it).
    [[nodiscard]] bool told(Problem problem) const {
        return (m_told & (1u << static_cast<unsigned>(problem))) != 0;
    }

  private:
    void put(std::string_view key, Value v);

    // Before the back end, so it is let go of after the back end has closed.
    std::unique_ptr<StoreLock> m_lock;
    std::map<std::string, Value, std::less<>> m_values;
    std::map<std::string, std::optional<Value>, std::less<>> m_changes;
    bool m_clear_pending = false;
    std::unique_ptr<Backend> m_backend;
    std::shared_ptr<Hold::State> m_holds = std::make_shared<Hold::State>();
    std::optional<std::string> m_no_file;
    Notice m_notice;
    unsigned m_told = 0;
    std::function<void(std::string_view)> m_on_change;
};

}  // namespace engine
