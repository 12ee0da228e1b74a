#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Label;
}

namespace game {

/// The language panel: its caption, the German and English buttons, and a button for each of
/// the other languages, so that any language is one press away.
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
    /// Switches to the language with this number and reloads the main menu (bound to the
    /// buttons of the other languages, each with its number).
    void waehlen(std::int32_t language);
};

}  // namespace game
