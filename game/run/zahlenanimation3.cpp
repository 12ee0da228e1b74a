/*
 * Gives this counter its own type name; everything else comes from NumberCounter.
 */
#include "game/run/zahlenanimation3.h"

namespace game {

const char* zahlenanimation3::type_name() const {
    return "zahlenanimation3";
}

}  // namespace game
