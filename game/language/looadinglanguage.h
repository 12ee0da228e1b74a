#pragma once

#include "engine/core/Component.h"

namespace engine {
class Label;
}

namespace game {

/// The caption of a loading panel.
class looadinglanguage : public engine::Component {
  public:
    engine::Label* loading = nullptr;

    const char* type_name() const override { return "looadinglanguage"; }
    void declare(engine::Fields& fields) override;
    /// Start hook: "LOADING" outside German; the scene's German caption stays otherwise.
    void start() override;
};

}  // namespace game
