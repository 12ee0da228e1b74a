#pragma once

#include "engine/core/Component.h"

namespace engine {
class Label;
}

namespace game {

class sprache;

/// Relays one translated text onto one label, for screens whose captions need no logic of
/// their own.
class sprachelabel : public engine::Component {
  public:
    engine::Label* text = nullptr;
    // The field shares its name with the class, so the type is named with "class".
    class sprache* sprache = nullptr;

    const char* type_name() const override { return "sprachelabel"; }
    void declare(engine::Fields& fields) override;
    /// Start hook: copies the resolved text onto the label.
    void start() override;
};

}  // namespace game
