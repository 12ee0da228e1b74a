#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

/// A bar with a minimum, a maximum and a value kept between them. Value-changed handlers run
/// on every change of the value, whoever changes it.
class Slider : public Component {
  public:
    static constexpr Kind tag = Kind::Slider;
    Slider() : Component(tag) {}
    const char* type_name() const override { return "Slider"; }

    [[nodiscard]] float min() const { return m_min; }
    [[nodiscard]] float max() const { return m_max; }
    [[nodiscard]] float value() const { return m_value; }
    /// Sets the value, clamped into [min, max] (rounded when whole numbers are on).
    void set_value(float v);
    /// The value set_value(v) would leave.
    [[nodiscard]] float clamped(float v) const { return clamp(v); }
    /// Sets the minimum; the value is clamped again.
    void set_min(float v);
    /// Sets the maximum; the value is clamped again.
    void set_max(float v);
    [[nodiscard]] bool whole_numbers() const { return m_whole; }
    void set_whole_numbers(bool w);
    /// Value as a share of the range, 0 to 1 (0 when the range is empty).
    [[nodiscard]] float normalized() const;

    void on_value_changed(std::function<void(float)> fn) { m_handlers.push_back(std::move(fn)); }

    /// Whether the player may drag it (otherwise it only shows a value).
    bool interactive = false;
    Color fill_color = Color::rgb(255, 196, 40);
    Color back_color = Color::rgb(255, 255, 255, 200);
    /// Vertical bars fill from the bottom.
    bool vertical = false;
    /// The knob of an interactive slider, what a finger takes, is this many times as wide as
    /// the bar is thick.
    static constexpr float kKnobScale = 1.7f;
    /// Holds the keyboard's focus: the arrow keys move it (see FocusRing).
    bool focused = false;
    /// How far one arrow key moves the value: one for whole numbers, else a twentieth of
    /// the range.
    [[nodiscard]] float key_step() const;

  private:
    float clamp(float v) const;
    void apply(float v);

    float m_min = 0.0f;
    float m_max = 1.0f;
    float m_value = 0.0f;
    bool m_whole = false;
    std::vector<std::function<void(float)>> m_handlers;
};

}  // namespace engine
