/*
 * Gives this counter its own type name; everything else comes from NumberCounter.
 */
#include "game/run/zahlenanimation4.h"

namespace game {

const char* zahlenanimation4::type_name() const {
    return "zahlenanimation4";
}

}  // namespace game
