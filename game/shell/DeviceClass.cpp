/*
 * Turns raw screen figures into layout decisions. The caller computes the diagonal first and hands
 * it to is_tablet, which adds the side ratio itself; has_notch needs only the height and the safe
 * area.
 */
#include "game/shell/DeviceClass.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/platform/Device.h"
#include "engine/platform/Numbers.h"

namespace game::device_class {

float diagonal_inches(const engine::DeviceInfo& info) {
    // Stated explicitly rather than left to a float division by zero.
    if (info.dpi == 0.0f) return std::numeric_limits<float>::infinity();
    const float w = static_cast<float>(info.width) / info.dpi;
    const float h = static_cast<float>(info.height) / info.dpi;
    return std::sqrt(w * w + h * h);
}

std::int32_t side_ratio(const engine::DeviceInfo& info) {
    const std::int32_t larger = std::max(info.width, info.height);
    const std::int32_t smaller = std::min(info.width, info.height);
    // Whole-number division: 2048 x 1536 gives 1, while 2400 x 1080 gives 2 and fails the tablet
    // limit.
    return engine::div_or(larger, smaller, std::numeric_limits<std::int32_t>::max());
}

// The infinite diagonal of a dpi of 0 passes the 6.5 test, so the side ratio alone then decides
// for Android.
bool is_tablet(const engine::DeviceInfo& info, float diagonal) {
    const bool large_android =
        side_ratio(info) <= 1 && diagonal > 6.5f && info.platform == "Android";
    return large_android || info.model.find("iPad") != std::string::npos;
}

bool has_notch(const engine::DeviceInfo& info) {
    return static_cast<float>(info.height) - info.safe_area.h > 0.0f;
}

}  // namespace game::device_class
