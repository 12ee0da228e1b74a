#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Object;
}

namespace game {

/// Stretches one object (rt) out of the way of a notch by setting its edges.
///
/// rt is laid out like a rectangle stretched over its parent: offsetMin is the offset of rt's
/// lower-left corner from the parent's lower-left corner, offsetMax that of rt's upper-right
/// corner from the parent's upper-right corner, both in the parent's units with y pointing up.
/// Both are read from rt's placement at the early start and written back to it (position and
/// size; rt's own scale is taken as 1) whenever they change.
class ipadspotter : public engine::Component {
  public:
    engine::Object* rt = nullptr;
    engine::Vec2 offsetMin;
    engine::Vec2 offsetMax;

    const char* type_name() const override { return "ipadspotter"; }
    void declare(engine::Fields& fields) override;
    /// Early start hook: reads rt's edges, then applies the notch layout on a notched screen.
    void awake() override;

    /// The notch edges of rt.
    void aendern();
    /// Whether the safe area is lower than the screen.
    [[nodiscard]] bool HasNotch() const;

  private:
    [[nodiscard]] engine::Vec2 parent_half_size() const;
    void read_edges();
    void write_edges();
};

}  // namespace game
