#pragma once

#include "engine/core/Component.h"

namespace engine {
class Object;
}

namespace game {

/// The main menu's settings entry: opens the age dialog and the language panel.
class einstellungen : public engine::Component {
  public:
    engine::Object* panel = nullptr;
    engine::Object* panel2 = nullptr;

    const char* type_name() const override { return "einstellungen"; }
    void declare(engine::Fields& fields) override;

    /// Shows the age dialog (bound to the change-age button).
    void alter();
    /// Shows the language panel (bound to the language button).
    void sprache();
};

}  // namespace game
