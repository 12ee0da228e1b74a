#pragma once

#include "engine/core/Component.h"

namespace game {

/// The answer keys of a run: 1 to 4 press the buttons named "Answer1" to "Answer4" while they
/// are showing, and nothing while the pause menu is open. The game decides what the keys
/// mean, so every front end and the console behave alike.
class antworttasten : public engine::Component {
  public:
    const char* type_name() const override { return "antworttasten"; }
    /// Per-frame hook: one press for each answer key that went down in this frame.
    /// Only a key press (input) gives it work.
    void update() override;
};

}  // namespace game
