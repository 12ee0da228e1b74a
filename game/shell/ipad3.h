#pragma once

#include "engine/core/Component.h"

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace game {

/// Gives a screen's canvas the tablet reference resolution 1024 x 768 on tablets.
class ipad3 : public engine::Component {
  public:
    /// The object carrying the engine::Canvas.
    engine::Object* canvas = nullptr;

    const char* type_name() const override { return "ipad3"; }
    void declare(engine::Fields& fields) override;
    /// Early start hook: applies the tablet reference resolution when the tablet rule holds.
    void awake() override;

    /// The screen diagonal in inches; writes "Getting device inches: <value>" to the log.
    static float DeviceDiagonalSizeInInches(engine::Engine& engine);
};

}  // namespace game
