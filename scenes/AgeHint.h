#pragma once

#include "engine/core/Component.h"

namespace engine {
class Animator;
class Object;
}  // namespace engine

namespace game {
class anfang;
}

namespace scenes {

/// The first-run card's friendly line under the age slider: it shows once the hint animation
/// was asked for (the animator's boolean "fertig"), and goes again once the slider moves.
class AgeHint : public engine::Component {
  public:
    engine::Animator* animator = nullptr;
    game::anfang* onboarding = nullptr;
    engine::Object* line = nullptr;

    const char* type_name() const override { return "AgeHint"; }
    void declare(engine::Fields& fields) override;
    /// Start hook: watches the animator and the onboarding card.
    void start() override;
    /// Per-frame hook: the line follows the hint's state.
    void update() override;

  private:
    /// Whether the line shows exactly when the hint wants it.
    [[nodiscard]] bool follows() const;
};

}  // namespace scenes
