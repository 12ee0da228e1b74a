#pragma once

#include "engine/core/Component.h"

namespace game {

/// A timed transition back to the main menu: ende seconds after its object becomes active.
class uebergang : public engine::Component {
  public:
    float ende = 0.5f;

    const char* type_name() const override { return "uebergang"; }
    void declare(engine::Fields& fields) override;
    /// Per-frame hook: counts down with the scaled frame time, so a paused game waits.
    void update() override;
    /// The time left of the countdown (scaled).
    [[nodiscard]] double next_update_in() const override { return scaled_wait(ende); }
};

}  // namespace game
