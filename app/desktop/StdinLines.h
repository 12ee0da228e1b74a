#pragma once

#include <string>
#include <vector>

namespace desktop {

/// Reads console lines from standard input without ever waiting for them, so the window
/// keeps drawing while the person at the terminal thinks.
class StdinLines {
  public:
    /// The whole lines that arrived since the last call (and the rest once input ended).
    std::vector<std::string> take();
    /// Whether standard input may still bring lines.
    [[nodiscard]] bool open() const { return !m_closed; }

  private:
    std::string m_buffer;
    bool m_closed = false;
};

}  // namespace desktop
