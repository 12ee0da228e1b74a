/*
 * Adds only its own type name to what NumberCounter provides.
 */
#include "game/quiz/zahlenanimation.h"

namespace game {

const char* zahlenanimation::type_name() const {
    return "zahlenanimation";
}

}  // namespace game
