#pragma once

#include "engine/core/Component.h"

namespace game {

/// A timed transition back to the main menu: ende seconds after its object becomes active.
class uebergang : public engine::Component {
  public:
    float ende = 0.5f;

    const char* type_name() const override { return "uebergang"; }
    void declare(engine::Fields& fields) override;
    /// Per-frame hook: counts down with the scaled frame time, so a paused game waits, and
    /// wakes again when the time left has passed.
    void update() override;
};

}  // namespace game
