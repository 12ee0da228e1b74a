/*
 * Drains standard input while poll reports something, keeping unfinished text in a buffer that
 * outlives the call, and hands out finished lines without their newline.
 */
#include "app/desktop/StdinLines.h"

#include <poll.h>
#include <unistd.h>

namespace desktop {

std::vector<std::string> StdinLines::take() {
    std::vector<std::string> lines;
    if (m_closed) return lines;
    pollfd p{STDIN_FILENO, POLLIN, 0};
    // The zero timeout makes poll return at once. POLLHUP counts too, so that read meets the end
    // of a closed pipe and sets m_closed.
    while (poll(&p, 1, 0) > 0 && (p.revents & (POLLIN | POLLHUP))) {
        char buf[4096];
        ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
        if (n <= 0) {
            m_closed = true;
            break;
        }
        m_buffer.append(buf, static_cast<std::size_t>(n));
    }
    std::string::size_type nl;
    while ((nl = m_buffer.find('\n')) != std::string::npos) {
        lines.push_back(m_buffer.substr(0, nl));
        m_buffer.erase(0, nl + 1);
    }
    if (m_closed && !m_buffer.empty()) {
        lines.push_back(m_buffer);
        m_buffer.clear();
    }
    return lines;
}

}  // namespace desktop
