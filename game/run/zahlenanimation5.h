#pragma once

#include "game/run/NumberCounter.h"

namespace game {

/// Won panel: points plus time bonus.
class zahlenanimation5 : public NumberCounter {
  public:
    const char* type_name() const override;
};

}  // namespace game
