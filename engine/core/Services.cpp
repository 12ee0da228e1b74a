/*
 * Buffers event lines up to a limit; when full, the oldest tenth (1000 of 10000) goes in one step.
 */
#include "engine/core/Services.h"

namespace engine {

void EventLog::add(std::string line) {
    if (m_lines.size() >= max_kept_lines) {
        m_lines.erase(m_lines.begin(), m_lines.begin() + max_kept_lines / 10);
    }
    m_lines.push_back(std::move(line));
}

std::vector<std::string> EventLog::take() {
    std::vector<std::string> out;
    out.swap(m_lines);
    return out;
}

}  // namespace engine
