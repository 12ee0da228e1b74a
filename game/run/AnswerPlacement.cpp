/*
 * Draws a random order of the buttons 1 to 4 by redrawing each number until it differs from those
 * before it; 5 is the excluded upper bound.
 */
#include "game/run/AnswerPlacement.h"

#include "engine/platform/Random.h"

namespace game {

AnswerSlots draw_answer_slots(engine::Random& random) {
    AnswerSlots slots;
    slots.u1 = random.range(1, 5);
    do {
        slots.u2 = random.range(1, 5);
    } while (slots.u2 == slots.u1);
    do {
        slots.u3 = random.range(1, 5);
    } while (slots.u3 == slots.u1 || slots.u3 == slots.u2);
    do {
        slots.h = random.range(1, 5);
    } while (slots.h == slots.u1 || slots.h == slots.u2 || slots.h == slots.u3);
    return slots;
}

}  // namespace game
