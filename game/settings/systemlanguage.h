#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace game {

/// The first-start defaults: the volume and the language taken from the device, once.
class systemlanguage : public engine::Component {
  public:
    const char* type_name() const override { return "systemlanguage"; }
    /// Early start hook: writes the defaults unless "anfang" already holds 2.
    void awake() override;

    /// The language number for an ISO 639-1 system language code; 2 (English) for any code
    /// the game has no language for, and for none.
    [[nodiscard]] static std::int32_t language_number(const std::string& code);
};

}  // namespace game
