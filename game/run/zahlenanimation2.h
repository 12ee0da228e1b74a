#pragma once

#include "game/run/NumberCounter.h"

namespace game {

/// Lost panel: points plus time bonus.
class zahlenanimation2 : public NumberCounter {
  public:
    const char* type_name() const override;
};

}  // namespace game
