#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "engine/ui/Label.h"
#include "game/run/AnswerPlacement.h"

namespace game {

/// Places four answers on the four buttons (draw_answer_slots) and writes each into the label
/// of its button, in the order they were placed (labels may be missing).
inline AnswerSlots place_answers(engine::Random& random, const std::array<std::string, 4>& answers,
                                 const std::array<engine::Label*, 4>& labels) {
    const AnswerSlots slots = draw_answer_slots(random);
    const std::array<std::int32_t, 4> buttons{slots.u1, slots.u2, slots.u3, slots.h};
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        engine::Label* label = labels[static_cast<std::size_t>(buttons[k] - 1)];
        if (label != nullptr) label->set_text(answers[k]);
    }
    return slots;
}

}  // namespace game
