#pragma once

#include "engine/core/Component.h"

namespace game {

/// Clears the daily screen's press flag ("onpress0" = 1).
class pressdaily : public engine::Component {
  public:
    const char* type_name() const override { return "pressdaily"; }
    void declare(engine::Fields& fields) override;

    /// Stores "onpress0" = 1.
    void press();
};

}  // namespace game
