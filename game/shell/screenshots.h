#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace game {

/// The developer screenshot key: A saves "Screenshot<n>.png", n counting from 0 per scene start.
class screenshots : public engine::Component {
  public:
    std::int32_t supersize = 2;
    std::int32_t _shotIndex = 0;

    const char* type_name() const override { return "screenshots"; }
    void declare(engine::Fields& fields) override;
    /// Per-frame hook: saves one enlarged screenshot for each frame in which A went down.
    /// Only a key press (input) gives it work.
    void update() override;
};

}  // namespace game
