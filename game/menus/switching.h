#pragma once

#include "engine/core/Component.h"

namespace engine {
class Animator;
}

namespace game {

/// The tier switcher of the level map: sets the animator parameter "back" that slides the
/// tier panels. -1 leads from easy to middle, 7 back to easy, 5 on to hard, 8 back from hard.
class switching : public engine::Component {
  public:
    engine::Animator* animator = nullptr;

    const char* type_name() const override { return "switching"; }
    void declare(engine::Fields& fields) override;
    /// Start hook: finds the animator of its own object.
    void start() override;

    void switchscene();
    void back();
    void schwerhin();
    void schwerback();

  private:
    void set_back(int value);
};

}  // namespace game
