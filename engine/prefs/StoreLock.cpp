#include "engine/prefs/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

StoreLock::StoreLock(const std::string& store_path) : m_path(store_path + ".lock") {
    // Close-on-exec: a browser started from the game must not inherit the lock and keep it
    // after the game has ended.
    m_fd = open(m_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // A lock file that exists in a folder that became read-only still takes a lock.
    if (m_fd < 0) m_fd = open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (m_fd < 0) {
        m_reason = std::string("cannot open ") + m_path + ": " + std::strerror(errno);
        return;
    }
    if (flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
        m_state = State::Held;
        return;
    }
    if (errno == EWOULDBLOCK) {
        m_state = State::InUse;
    } else {
        m_reason = std::string("cannot lock ") + m_path + ": " + std::strerror(errno);
    }
    close(m_fd);
    m_fd = -1;
}

StoreLock::~StoreLock() {
    if (m_fd >= 0) close(m_fd);
}

}  // namespace engine
