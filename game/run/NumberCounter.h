#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Label;
class AudioSource;
}  // namespace engine

namespace game {

/// A label that rolls from the number it shows to a target while a rattle plays. The result
/// panels carry six of them, one class per number they show; they share this behaviour.
class NumberCounter : public engine::Component {
  public:
    engine::Label* numbertext = nullptr;
    /// Share of the distance from the start number to the target covered per second.
    float time = 0.0f;
    /// Step that AddNumber adds to the target.
    float value = 0.0f;
    engine::AudioSource* rattern = nullptr;
    std::int32_t u = 0;
    float desiredNumber = 0.0f;
    float initialNumber = 0.0f;
    float currentNumber = 0.0f;

    void declare(engine::Fields& fields) override;
    /// Per-frame hook: moves the shown number one frame towards the target.
    void update() override;

    /// Starts a move from the number shown now to target.
    void setNumber(float target);
    /// Starts a move from the number shown now to the target raised by value.
    void AddNumber();
};

}  // namespace game
