#pragma once

#include "engine/core/Component.h"

namespace engine {
class Label;
}

namespace game {

/// The language panel: its caption and the German and English buttons.
class changelanguage : public engine::Component {
  public:
    engine::Label* sprache = nullptr;

    const char* type_name() const override { return "changelanguage"; }
    void declare(engine::Fields& fields) override;
    /// Start hook: the English caption outside German.
    void start() override;

    /// Switches to German and reloads the main menu (bound to a button).
    void deutsch();
    /// Switches to English and reloads the main menu (bound to a button).
    void englisch();
};

}  // namespace game
