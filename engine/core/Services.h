#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

/// Outward effects (sound plays and stops, browser opens, screenshots), as one line each, so
/// that tests and the console can see what a player would have heard or seen happen.
class EventLog {
  public:
    /// At most this many lines are kept (the oldest go first), as with the log's sink.
    static constexpr std::size_t max_kept_lines = 10000;

    void add(std::string line);
    /// Every line since the last take(), oldest first.
    std::vector<std::string> take();
    [[nodiscard]] const std::vector<std::string>& lines() const { return m_lines; }

  private:
    std::vector<std::string> m_lines;
};

/// Opens a web address with the system's browser.
class Browser {
  public:
    virtual ~Browser() = default;
    /// Returns false when the address could not be handed to a browser.
    virtual bool open(const std::string& url) = 0;
};

/// Saves the current frame as a PNG image.
class Screenshot {
  public:
    virtual ~Screenshot() = default;
    /// Saves under file_name (in the data directory), enlarged by multiplier.
    virtual bool save(const std::string& file_name, int multiplier) = 0;
};

/// Test double: remembers what it was asked to open.
class RecordingBrowser : public Browser {
  public:
    bool open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

/// Test double: remembers what it was asked to save.
class RecordingScreenshot : public Screenshot {
  public:
    struct Shot {
        std::string file_name;
        int multiplier;
    };
    bool save(const std::string& file_name, int multiplier) override {
        shots.push_back({file_name, multiplier});
        return true;
    }
    std::vector<Shot> shots;
};

}  // namespace engine
