#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace game {

/// Tells tablets from phones at scene start and adapts the mode selection and the level run.
/// The mode selection reads x when a mode is chosen.
class istablet : public engine::Component {
  public:
    std::int32_t x = 0;
    engine::Object* t1 = nullptr;
    engine::Object* v = nullptr;
    engine::Object* g = nullptr;

    const char* type_name() const override { return "istablet"; }
    void declare(engine::Fields& fields) override;
    /// Early start hook: decides the device class, then adapts this scene's layout.
    void awake() override;

    /// The screen diagonal in inches; writes "Getting device inches: <value>" to the log.
    static float DeviceDiagonalSizeInInches(engine::Engine& engine);
};

}  // namespace game
