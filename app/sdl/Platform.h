#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Services.h"
#include "engine/platform/Device.h"

struct SDL_Window;

namespace engine {
class Engine;
class Log;
}  // namespace engine

namespace desktop {

class Fonts;

/// A phone or tablet the desktop window can stand in for: the metrics the game is told, while
/// the window keeps a desktop size with the same proportions.
struct DeviceProfile {
    const char* name;
    int width;
    int height;
    float dpi;
    const char* platform;
    const char* model;
    /// The area clear of a notch and rounded corners (x, y of the lower-left corner).
    engine::Rect safe_area;
};

/// The profiles --device knows, in the order --help lists them.
const std::vector<DeviceProfile>& device_profiles();
/// The profile of that name, or nullptr.
const DeviceProfile* find_profile(const std::string& name);

/// The ISO 639-1 code in a locale name ("de_DE.UTF-8" -> "de", "pt-BR" -> "pt"), or an empty
/// string for "C", "POSIX" and anything that does not start with a two-letter language.
std::string language_of_locale(const std::string& locale);
/// The system language from SDL's preferred locales (empty when none is known).
std::string system_language();

/// The device model text of this computer (the firmware's product name when it can be read,
/// else "Desktop").
std::string desktop_model();

/// What the game is told about the device: the profile's metrics when one is given, else the
/// window's size in pixels, the display's dots per inch (96 when the display cannot say), the
/// whole window as safe area, SDL's platform name and this computer's model. The language is
/// the system language either way.
engine::DeviceInfo device_info(SDL_Window* window, const DeviceProfile* profile);

/// The device's safe area as fractions of its screen, measured from the top-left corner (the
/// device reports it from the lower-left); the whole screen when it reports nothing usable.
struct SafeFractions {
    float x = 0.0f, y = 0.0f, w = 1.0f, h = 1.0f;
};
SafeFractions safe_fractions(const engine::DeviceInfo& device);

/// A window size (in screen units) that shows the profile's proportions on a desktop,
/// fitting within max_w x max_h.
std::pair<int, int> window_size_for(const DeviceProfile& profile, int max_w, int max_h);

/// Opens addresses with the system's browser through SDL.
/// Opens addresses with the system's browser (xdg-open on Linux).
class SdlBrowser : public engine::Browser {
  public:
    explicit SdlBrowser(engine::Log& log) : m_log(&log) {}
    bool open(const std::string& url) override;

  private:
    engine::Log* m_log;
};

/// Saves screenshots as PNG files in the engine's data directory. The picture is drawn again
/// at the window size times the multiplier (so an enlarged shot is sharp, not blown up), after
/// the frame that asked for it has been drawn.
class SdlScreenshot : public engine::Screenshot {
  public:
    /// window_size gives the window's size in pixels when a shot is taken.
    SdlScreenshot(engine::Engine& engine, Fonts& fonts,
                  std::function<std::pair<int, int>()> window_size);
    /// Takes the shot at the end of the frame; false only for an empty file name.
    bool save(const std::string& file_name, int multiplier) override;
    /// Writes the shots asked for since the last call. Returns how many were written.
    int flush();

    /// The most pixels a side of a shot may have; larger multipliers are reduced to fit.
    static constexpr int kLargestSide = 8192;

  private:
    struct Request {
        std::string file_name;
        int multiplier;
    };
    engine::Engine* m_engine;
    Fonts* m_fonts;
    std::function<std::pair<int, int>()> m_window_size;
    std::vector<Request> m_pending;
};

}  // namespace desktop
