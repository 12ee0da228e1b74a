#pragma once

#include "engine/core/Component.h"

namespace engine {
class Object;
class Slider;
}  // namespace engine

namespace game {

/// The volume panel of the main menu: shows the stored master volume on its slider and
/// stores the slider's value when it is closed. Level runs apply the stored volume, so the
/// change is heard from the next run on.
class menueui : public engine::Component {
  public:
    engine::Object* panel = nullptr;
    engine::Slider* slider = nullptr;

    const char* type_name() const override { return "menueui"; }
    void declare(engine::Fields& fields) override;

    /// Sets the slider to "volume" and shows the panel (bound to the volume button).
    void settings();
    /// Stores the slider's value as "volume" and hides the panel (bound to its close button).
    void close();
};

}  // namespace game
