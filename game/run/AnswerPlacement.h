#pragma once

#include <cstdint>

namespace engine {
class Random;
}  // namespace engine

namespace game {

/// The buttons (1 to 4) that hold the four answers of a question.
struct AnswerSlots {
    std::int32_t u1 = 0;
    std::int32_t u2 = 0;
    std::int32_t u3 = 0;
    std::int32_t h = 0;
};

/// Where four answers go on the four buttons, the way every quiz of the game does: the first
/// on a button drawn as R(1, 5), the second on one redrawn until it differs, the third on one
/// redrawn until it differs from both, and the fourth (the correct one) on the button left,
/// also found by redrawing. The result is a uniformly random arrangement.
AnswerSlots draw_answer_slots(engine::Random& random);

}  // namespace game
