#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

/// The root of a screen's layout: its object's rectangle is the reference resolution, which
/// the front end scales to fit the window (the whole reference area stays visible, centred).
class Canvas : public Component {
  public:
    static constexpr Kind tag = Kind::Canvas;
    Canvas() : Component(tag) {}
    const char* type_name() const override { return "Canvas"; }

    [[nodiscard]] Vec2 reference_resolution() const { return m_reference; }
    /// Changes the reference resolution; the object's size follows.
    void set_reference_resolution(Vec2 r);
    /// The background colour behind everything (top and bottom of a gradient).
    Color background_top = Color::rgb(110, 190, 255);
    Color background_bottom = Color::rgb(190, 235, 255);

    void awake() override;

  private:
    Vec2 m_reference{1920.0f, 1080.0f};
};

}  // namespace engine
