/*
 * Gives this counter its own type name; everything else comes from NumberCounter.
 */
#include "game/run/zahlenanimation2.h"

namespace game {

const char* zahlenanimation2::type_name() const {
    return "zahlenanimation2";
}

}  // namespace game
