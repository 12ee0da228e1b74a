#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

/// The diagnostic log: ordinary and error lines, to standard error and to a readable sink.
class Log {
  public:
    enum class Level { Info, Error };
    struct Line {
        Level level;
        std::string text;
    };

    /// Writes an ordinary line.
    void info(const std::string& text);
    /// Writes an error line.
    void error(const std::string& text);

    /// Whether lines are echoed to standard error (on by default).
    void set_echo(bool echo) { m_echo = echo; }

    /// The sink keeps at most this many lines; older ones are dropped first, so a long session
    /// that nobody reads from does not grow without end.
    static constexpr std::size_t max_kept_lines = 10000;

    /// Every line written since the last take_lines(), oldest first.
    std::vector<Line> take_lines();
    /// Every line kept in the sink, without removing them.
    const std::vector<Line>& lines() const { return m_lines; }

  private:
    void write(Level level, const std::string& text);

    bool m_echo = true;
    std::vector<Line> m_lines;
};

}  // namespace engine
