#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

/// Lays the children of its object out in rows of equal cells, left to right, top to bottom,
/// centred in the object. Runs at start and whenever apply() is called.
class GridLayout : public Component {
  public:
    const char* type_name() const override { return "GridLayout"; }
    void start() override { apply(); }
    /// Places every child (active or not) in its cell.
    void apply();

    Vec2 cell{100.0f, 100.0f};
    Vec2 spacing{10.0f, 10.0f};
    int columns = 5;
};

}  // namespace engine
