#pragma once

#include "game/run/NumberCounter.h"

namespace game {

/// Lost panel: the run's points.
class zahlenanimation : public NumberCounter {
  public:
    const char* type_name() const override;
};

}  // namespace game
