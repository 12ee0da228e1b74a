#pragma once

#include "engine/core/Component.h"

namespace engine {
class Object;
}

namespace game {

/// Keeps two panels from showing together: while start is shown, start2 is hidden.
class checkactive : public engine::Component {
  public:
    engine::Object* start = nullptr;
    engine::Object* start2 = nullptr;

    const char* type_name() const override { return "checkactive"; }
    void declare(engine::Fields& fields) override;
    /// Early start hook: watches both panels (the field start takes the start hook's name).
    void awake() override;
    /// Per-frame hook: hides start2 while start is active in the hierarchy.
    void update() override;
};

}  // namespace game
