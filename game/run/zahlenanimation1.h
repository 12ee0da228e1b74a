#pragma once

#include "game/run/NumberCounter.h"

namespace game {

/// Lost panel: the time bonus.
class zahlenanimation1 : public NumberCounter {
  public:
    const char* type_name() const override;
};

}  // namespace game
