#pragma once

#include "engine/core/Component.h"

namespace game {

/// The back-to-menu button.
class zurueck : public engine::Component {
  public:
    const char* type_name() const override { return "zurück"; }
    void declare(engine::Fields& fields) override;

    /// Direct load of the main menu (bound to a button).
    void menue();
};

}  // namespace game
