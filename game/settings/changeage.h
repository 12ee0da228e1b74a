#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Label;
class Object;
class Slider;
}  // namespace engine

namespace game {

/// The age dialog: a slider from 6 to 60 whose rounded value is shown as it moves and stored
/// (plus 3) under "spalter" when the player is done.
class changeage : public engine::Component {
  public:
    engine::Slider* slider = nullptr;
    engine::Label* alter = nullptr;
    engine::Label* aendern = nullptr;
    engine::Object* panel = nullptr;
    std::int32_t alterzahl = 0;
    float sliderr = 0.0f;

    const char* type_name() const override { return "changeage"; }
    void declare(engine::Fields& fields) override;
    /// Start hook: the slider's range, and the English caption outside German.
    void start() override;
    /// Per-frame hook: the rounded slider value, shown on the age label; woken by the slider.
    void update() override;

    /// Stores the chosen age and closes the dialog (bound to its done button).
    void fertig();

    static constexpr float kYoungest = 6.0f;
    static constexpr float kOldest = 60.0f;
};

}  // namespace game
