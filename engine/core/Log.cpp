#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

void Log::info(const std::string& text) {
    write(Level::Info, text);
}

void Log::error(const std::string& text) {
    write(Level::Error, text);
}

void Log::write(Level level, const std::string& text) {
    if (m_echo) {
        std::fprintf(stderr, "%s%s\n", level == Level::Error ? "error: " : "", text.c_str());
    }
    // Dropping a whole batch at once keeps the cost per line constant.
    if (m_lines.size() >= max_kept_lines) {
        m_lines.erase(m_lines.begin(), m_lines.begin() + max_kept_lines / 10);
    }
    m_lines.push_back(Line{level, text});
}

std::vector<Log::Line> Log::take_lines() {
    std::vector<Line> out;
    out.swap(m_lines);
    return out;
}

}  // namespace engine
