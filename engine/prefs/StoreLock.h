#pragma once

#include <string>

namespace engine {

/// Marks a store file as in use by this program, so a second copy of the game on the same
/// store can tell and step back instead of overwriting the first one's progress. An advisory
/// lock (flock) on the store file itself, so the same file under another name (a symbolic or
/// a hard link) is the same lock; a missing store is created empty for it, never through a
/// link. The system lets go of it when the program ends in any way, so a crash leaves
/// nothing stale behind.
///
/// Closing any descriptor of a file ends the POSIX locks the process holds on it, SQLite's
/// included: a lock must outlive the store's connection (PreferenceStore::keep_lock).
class StoreLock {
  public:
    enum class State {
        /// This program holds the lock.
        Held,
        /// Another program holds it.
        InUse,
        /// No lock can be taken here (a read-only folder): nothing to guard against.
        Unavailable,
    };

    /// Takes the lock of the store at store_path, without waiting.
    explicit StoreLock(const std::string& store_path);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    [[nodiscard]] State state() const { return m_state; }
    /// The locked file's path (the store's).
    [[nodiscard]] const std::string& path() const { return m_path; }
    /// Whether the lock is held on the file now at path (not on one moved away since).
    [[nodiscard]] bool locks(const std::string& path) const;
    /// Why no lock could be taken (Unavailable), for the log.
    [[nodiscard]] const std::string& reason() const { return m_reason; }

  private:
    std::string m_path;
    std::string m_reason;
    State m_state = State::Unavailable;
    int m_fd = -1;
};

}  // namespace engine
