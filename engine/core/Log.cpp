#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace engine {

Log::~Log() {
    close_file();
}

namespace {

const char* prefix_of(Log::Level level) {
    switch (level) {
        case Log::Level::Error:
            return "error: ";
        case Log::Level::Warning:
            return "warning: ";
        default:
            return "";
    }
}

}  // namespace

void Log::debug(const std::string& text) {
    write(Level::Debug, text);
}

void Log::info(const std::string& text) {
    write(Level::Info, text);
}

void Log::warning(const std::string& text) {
    write(Level::Warning, text);
}

void Log::error(const std::string& text) {
    write(Level::Error, text);
}

void Log::write(Level level, const std::string& text) {
    const bool echo = m_echo == Echo::All || (m_echo == Echo::Errors && level == Level::Error);
    if (echo) {
        std::fprintf(stderr, "%s%s\n", prefix_of(level), text.c_str());
    }
    if (m_file != nullptr && (level != Level::Debug || m_file_verbose)) write_file(level, text);
    // Dropping a whole batch at once keeps the cost per line constant.
    if (m_lines.size() >= max_kept_lines) {
        m_lines.erase(m_lines.begin(), m_lines.begin() + max_kept_lines / 10);
    }
    m_lines.push_back(Line{level, text});
}

namespace {

// The log file for writing, never through a link (one planted at its name would have the game
// write wherever it points) and only when it is a regular file; mode is O_APPEND or O_TRUNC.
std::FILE* open_plain_file(const std::string& path, int mode) {
    const int fd =
        open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | mode, 0600);
    if (fd < 0) return nullptr;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return nullptr;
    }
    std::FILE* file = fdopen(fd, mode == O_APPEND ? "ab" : "wb");
    if (file == nullptr) close(fd);
    return file;
}

}  // namespace

bool Log::open_file(const std::string& path, std::size_t max_bytes) {
    close_file();
    m_max_file_bytes = max_bytes < 1024 ? 1024 : max_bytes;
    m_file = open_plain_file(path, O_APPEND);
    if (m_file == nullptr) return false;
    m_file_path = path;
    // Appending: the size so far counts toward the bound.
    long size = std::ftell(m_file);
    if (size < 0 && std::fseek(m_file, 0, SEEK_END) == 0) size = std::ftell(m_file);
    m_file_bytes = size > 0 ? static_cast<std::size_t>(size) : 0;
    return true;
}

void Log::write_file(Level level, const std::string& text) {
    const char* prefix = prefix_of(level);
    const std::size_t bytes = text.size() + std::strlen(prefix) + 1;
    if (m_file_bytes > 0 && m_file_bytes + bytes > m_max_file_bytes) {
        // Keep the newest lines: the full file becomes the older half.
        std::fclose(m_file);
        const std::string older = m_file_path + ".1";
        std::remove(older.c_str());
        std::rename(m_file_path.c_str(), older.c_str());
        m_file = open_plain_file(m_file_path, O_TRUNC);
        m_file_bytes = 0;
        if (m_file == nullptr) {
            m_file_path.clear();
            return;
        }
    }
    std::fprintf(m_file, "%s%s\n", prefix, text.c_str());
    m_file_bytes += bytes;
    // Errors reach the disk at once, so a crash right after one still leaves it readable.
    if (level == Level::Error) std::fflush(m_file);
}

void Log::flush() {
    if (m_file != nullptr) std::fflush(m_file);
}

void Log::close_file() {
    if (m_file != nullptr) std::fclose(m_file);
    m_file = nullptr;
    m_file_path.clear();
    m_file_bytes = 0;
}

std::vector<Log::Line> Log::take_lines() {
    std::vector<Line> out;
    out.swap(m_lines);
    return out;
}

}  // namespace engine
