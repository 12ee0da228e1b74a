/*
 * Gives this counter its own type name; everything else comes from NumberCounter.
 */
#include "game/run/zahlenanimation.h"

namespace game {

const char* zahlenanimation::type_name() const {
    return "zahlenanimation";
}

}  // namespace game
