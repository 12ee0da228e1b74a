/*
 * Gives this counter its own type name; everything else comes from NumberCounter.
 */
#include "game/run/zahlenanimation1.h"

namespace game {

const char* zahlenanimation1::type_name() const {
    return "zahlenanimation1";
}

}  // namespace game
