/*
 * Reports its own type name and otherwise behaves as NumberCounter.
 */
#include "game/quiz/zahlenanimation5.h"

namespace game {

const char* zahlenanimation5::type_name() const {
    return "zahlenanimation5";
}

}  // namespace game
