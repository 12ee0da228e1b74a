#pragma once

#include <cstdint>

namespace engine {
struct DeviceInfo;
}

// The device-class rules shared by the layout components, kept free of the engine so that
// each rule can be checked on its own.
namespace game::device_class {

/// Screen diagonal in inches: the width and height in inches (pixels / dpi) by Pythagoras.
/// A dpi of 0 gives an infinite diagonal.
[[nodiscard]] float diagonal_inches(const engine::DeviceInfo& info);

/// Larger side / smaller side in pixels, cut toward zero. A screen with a side of 0 pixels has
/// no meaningful ratio; it gives INT32_MAX so that it never counts as a tablet by size.
[[nodiscard]] std::int32_t side_ratio(const engine::DeviceInfo& info);

/// The tablet rule: an Android screen whose long side is less than twice its short side and
/// whose diagonal exceeds 6.5 inches, or any device whose model text contains "iPad".
[[nodiscard]] bool is_tablet(const engine::DeviceInfo& info, float diagonal);

/// The notch rule: the safe area is lower than the screen (a cut-out only at a side does not
/// count).
[[nodiscard]] bool has_notch(const engine::DeviceInfo& info);

}  // namespace game::device_class
