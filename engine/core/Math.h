#pragma once

#include <cstdint>

namespace engine {

/// A 2D vector in canvas units.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
};

/// A 3D vector; the canvas uses x and y, z is kept for positions and scales that carry one.
struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

/// A colour with components from 0 to 1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    /// Builds a colour from 8-bit components.
    static constexpr Color rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b,
                               std::uint8_t a = 255) {
        return Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    static constexpr Color white() { return Color{1.0f, 1.0f, 1.0f, 1.0f}; }
};

inline bool operator==(const Color& a, const Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

/// An axis-aligned rectangle: x, y of the lower-left corner (screen metrics) or the top-left
/// corner (canvas layout), as each user states.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
};

}  // namespace engine
