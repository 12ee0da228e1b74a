#pragma once

#include "engine/core/Component.h"

namespace engine {
class Object;
}

namespace game {

/// Moves and shrinks one object out of the way of a notch.
class ipad2 : public engine::Component {
  public:
    engine::Object* b = nullptr;

    const char* type_name() const override { return "ipad2"; }
    void declare(engine::Fields& fields) override;
    /// Early start hook: applies the notch layout when the screen has a notch.
    void awake() override;

    /// The notch layout of b.
    void aendern();
    /// Whether the safe area is lower than the screen.
    [[nodiscard]] bool HasNotch() const;
};

}  // namespace game
