/*
 * Gives this counter its own type name; everything else comes from NumberCounter.
 */
#include "game/run/zahlenanimation5.h"

namespace game {

const char* zahlenanimation5::type_name() const {
    return "zahlenanimation5";
}

}  // namespace game
