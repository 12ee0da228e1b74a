#pragma once

#include "game/run/NumberCounter.h"

namespace game {

/// Won panel: the time bonus.
class zahlenanimation4 : public NumberCounter {
  public:
    const char* type_name() const override;
};

}  // namespace game
