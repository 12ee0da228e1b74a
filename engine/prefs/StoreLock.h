#pragma once

#include <string>

namespace engine {

/// Marks a store file as in use by this program, so a second copy of the game on the same
/// store can tell and step back instead of overwriting the first one's progress. An advisory
/// lock on "<store>.lock" next to the store; the system lets go of it when the program ends
/// in any way, so a crash leaves nothing stale behind.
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
    /// The lock file's path.
    [[nodiscard]] const std::string& path() const { return m_path; }
    /// Why no lock could be taken (Unavailable), for the log.
    [[nodiscard]] const std::string& reason() const { return m_reason; }

  private:
    std::string m_path;
    std::string m_reason;
    State m_state = State::Unavailable;
    int m_fd = -1;
};

}  // namespace engine
