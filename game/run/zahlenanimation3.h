#pragma once

#include "game/run/NumberCounter.h"

namespace game {

/// Won panel: the run's points.
class zahlenanimation3 : public NumberCounter {
  public:
    const char* type_name() const override;
};

}  // namespace game
