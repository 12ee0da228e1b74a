#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Looks.h"
#include "engine/core/Math.h"

namespace engine {

/// A picture filling its object's rectangle: a named sprite of the game's artwork, or (with an
/// empty sprite name) a panel of one colour with rounded corners.
class Image : public Component {
  public:
    static constexpr Kind tag = Kind::Image;
    Image() : Component(tag) {}
    explicit Image(std::string sprite, Color c = Color::white())
        : Component(tag), m_sprite(std::move(sprite)), m_color(c) {}

    const char* type_name() const override { return "Image"; }

    [[nodiscard]] const std::string& sprite() const { return m_sprite; }
    void set_sprite(std::string s) {
        if (s == m_sprite) return;
        m_sprite = std::move(s);
        Looks::changed();
    }
    [[nodiscard]] Color color() const { return m_color; }
    void set_color(Color c) {
        if (c == m_color) return;
        m_color = c;
        Looks::changed();
    }
    /// Corner radius of a panel, in canvas units.
    [[nodiscard]] float corner_radius() const { return m_radius; }
    void set_corner_radius(float r) {
        m_radius = r;
        Looks::changed();
    }
    /// A second colour for a vertical gradient of a panel (same as color for none).
    [[nodiscard]] Color gradient_bottom() const { return m_bottom; }
    void set_gradient(Color top, Color bottom) {
        m_color = top;
        m_bottom = bottom;
        m_has_gradient = true;
        Looks::changed();
    }
    [[nodiscard]] bool has_gradient() const { return m_has_gradient; }
    /// A drop shadow below panels and buttons, in canvas units (0 for none).
    [[nodiscard]] float shadow() const { return m_shadow; }
    void set_shadow(float s) {
        m_shadow = s;
        Looks::changed();
    }
    /// Drawn over the whole window, whatever the object's own rectangle (its children keep
    /// their places): a dimmer or a full-screen panel leaves no strips on a screen of another
    /// shape than the layout's.
    [[nodiscard]] bool fills_window() const { return m_fills_window; }
    void set_fills_window(bool f) {
        m_fills_window = f;
        Looks::changed();
    }

  private:
    std::string m_sprite;
    Color m_color = Color::white();
    Color m_bottom = Color::white();
    bool m_has_gradient = false;
    float m_radius = 0.0f;
    float m_shadow = 0.0f;
    bool m_fills_window = false;
};

}  // namespace engine
