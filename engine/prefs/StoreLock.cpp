#include "engine/prefs/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

StoreLock::StoreLock(const std::string& store_path) : m_path(store_path) {
    // The store file itself carries the lock, so every name of it (a link the family made, a
    // second hard link) finds the same one. Close-on-exec: a browser started from the game
    // must not inherit the lock and keep it after the game has ended. Not blocking, so a
    // FIFO planted at the path cannot stop the game here.
    m_fd = open(m_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0 && errno == ENOENT) {
        // A new store starts as the empty file SQLite makes a store of. O_EXCL follows no
        // link, so a link to nothing creates nothing at its target.
        m_fd = open(m_path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        // Another copy made it a moment ago (or the name is a link to nothing).
        if (m_fd < 0 && errno == EEXIST)
            m_fd = open(m_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    }
    if (m_fd < 0) {
        m_reason = std::string("cannot open ") + m_path + ": " + std::strerror(errno);
        return;
    }
    struct stat info {};
    if (fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        m_reason = m_path + " is not a regular file";
        close(m_fd);
        m_fd = -1;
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

bool StoreLock::locks(const std::string& path) const {
    struct stat held {};
    struct stat now {};
    return m_fd >= 0 && fstat(m_fd, &held) == 0 && stat(path.c_str(), &now) == 0 &&
           held.st_dev == now.st_dev && held.st_ino == now.st_ino;
}

StoreLock::~StoreLock() {
    if (m_fd >= 0) close(m_fd);
}

}  // namespace engine
