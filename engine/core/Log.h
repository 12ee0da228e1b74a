#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace engine {

/// The diagnostic log: lines to a readable sink, to an optional log file and, as chosen, to
/// standard error. Four levels: diagnostic lines (the figures a developer traces, several a
/// frame while a run rolls up), ordinary lines (notable events), warnings and errors. The
/// sink keeps every line; the file keeps all but the diagnostic ones, unless it is verbose.
class Log {
  public:
    enum class Level { Debug, Info, Warning, Error };
    struct Line {
        Level level;
        std::string text;
    };
    /// Which lines are echoed to standard error.
    enum class Echo { None, Errors, All };

    Log() = default;
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    /// Writes a diagnostic line (the ordinary level for whoever reads the sink).
    void debug(const std::string& text);
    /// Writes an ordinary line: a notable event.
    void info(const std::string& text);
    /// Writes a warning: something odd the game got over.
    void warning(const std::string& text);
    /// Writes an error line.
    void error(const std::string& text);

    /// Whether the log file also takes the diagnostic lines (off by default).
    void set_file_verbose(bool all) { m_file_verbose = all; }

    /// Echoes every line to standard error (true, the default) or none (false).
    void set_echo(bool echo) { m_echo = echo ? Echo::All : Echo::None; }
    void set_echo(Echo echo) { m_echo = echo; }

    /// Also writes every line to the file at path (appending). When the file grows past
    /// max_bytes it becomes path + ".1" (replacing an older one) and a new file starts, so
    /// the two never hold much more than twice max_bytes. Returns false when the file cannot
    /// be opened; the log then goes on without it.
    bool open_file(const std::string& path, std::size_t max_bytes = default_file_bytes);
    /// The log file's path, or empty when there is none.
    [[nodiscard]] const std::string& file_path() const { return m_file_path; }
    /// Writes what the log file has buffered.
    void flush();

    static constexpr std::size_t default_file_bytes = 512 * 1024;

    /// The sink keeps at most this many lines; older ones are dropped first, so a long session
    /// that nobody reads from does not grow without end.
    static constexpr std::size_t max_kept_lines = 10000;

    /// Every line written since the last take_lines(), oldest first.
    std::vector<Line> take_lines();
    /// Every line kept in the sink, without removing them.
    const std::vector<Line>& lines() const { return m_lines; }

  private:
    void write(Level level, const std::string& text);
    void write_file(Level level, const std::string& text);
    void close_file();

    Echo m_echo = Echo::All;
    bool m_file_verbose = false;
    std::vector<Line> m_lines;
    std::FILE* m_file = nullptr;
    std::string m_file_path;
    std::size_t m_file_bytes = 0;
    std::size_t m_max_file_bytes = default_file_bytes;
};

}  // namespace engine
