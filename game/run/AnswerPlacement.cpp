#include "game/run/AnswerPlacement.h"

#include "engine/platform/Random.h"
#include "game/state/SceneRefs.h"

namespace game {

AnswerSlots place_answers(engine::Random& random, const std::array<std::string, 4>& answers,
                          const std::array<engine::Label*, 4>& labels) {
    AnswerSlots slots;
    const auto put = [&](std::int32_t button, std::size_t which) {
        set_text(labels[static_cast<std::size_t>(button - 1)], answers[which]);
    };
    slots.u1 = random.range(1, 5);
    put(slots.u1, 0);
    do {
        slots.u2 = random.range(1, 5);
    } while (slots.u2 == slots.u1);
    put(slots.u2, 1);
    do {
        slots.u3 = random.range(1, 5);
    } while (slots.u3 == slots.u1 || slots.u3 == slots.u2);
    put(slots.u3, 2);
    do {
        slots.h = random.range(1, 5);
    } while (slots.h == slots.u1 || slots.h == slots.u2 || slots.h == slots.u3);
    put(slots.h, 3);
    return slots;
}

}  // namespace game
