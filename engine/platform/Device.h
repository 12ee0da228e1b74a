#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

/// What the game may ask about the device: screen metrics, platform and language.
struct DeviceInfo {
    int width = 1920;
    int height = 1080;
    float dpi = 96.0f;
    /// The part of the screen not covered by a notch or rounded corners, in pixels (x, y of
    /// the lower-left corner).
    Rect safe_area{0.0f, 0.0f, 1920.0f, 1080.0f};
    /// "Android", "iOS", "Linux", ...
    std::string platform = "Linux";
    /// The device model text ("iPad8,1", "Pixel 7", ...).
    std::string model = "Desktop";
    /// ISO 639-1 code of the system language, or empty when none is known.
    std::string language;
};

/// The device metrics in force, and the ones that take effect at the next scene start.
class Device {
  public:
    [[nodiscard]] const DeviceInfo& info() const { return m_current; }
    /// Changes take effect when the next scene starts.
    DeviceInfo& next() { return m_next; }
    /// Sets both at once (start-up).
    void set(const DeviceInfo& d) {
        m_current = d;
        m_next = d;
    }
    /// Called by the scene manager when a scene is built.
    void apply_next() { m_current = m_next; }

  private:
    DeviceInfo m_current;
    DeviceInfo m_next;
};

}  // namespace engine
